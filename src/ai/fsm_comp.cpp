#include "ai/fsm_comp.h"

#include "ai/fsm_controler.h"
#include "engine/base/object_arena.h"

namespace ferrowick {

void FSMComp::setFilePath(std::string path) {
    FilePath_ = std::move(path);
    machine_ = engine::makeInArena<FSMControler>(FilePath_, this);
    declared_.reset();
    for (const FSMParamName name : fsm_param::kAll)
        declared_[name.number] = machine_->declares(name);
}

void FSMComp::setParam(std::string_view name, int value) { forward(name, value); }

void FSMComp::setParam(std::string_view name, float value) { forward(name, value); }

void FSMComp::setParam(std::string_view name, bool value) { forward(name, value); }

} // namespace ferrowick
