#pragma once

// The only place that names every component, system and AI state. The factories below it know no concrete class.

namespace ferrowick {

class ComponentFactory;
class FSMFactory;
class SystemFactory;

/// Fills the factories that are still empty. Call it before anything is made by name or type number.
void registerGameClasses();

void fillComponentTable(ComponentFactory& factory);
void fillSystemTable(SystemFactory& factory);
void fillStateTable(FSMFactory& factory);

} // namespace ferrowick
