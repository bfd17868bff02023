#pragma once

#include "core/data/type_names.h"
#include "core/singleton.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick {

class IStateLogic;

/// Makes the behaviours that state-machine files name. `registerGameClasses` fills it.
class FSMFactory : public Singleton<FSMFactory, Lifetime::Application> {
public:
    template <class T>
    void add() {
        makers_.emplace(typeName<T>(), []() -> std::unique_ptr<IStateLogic> { return std::make_unique<T>(); });
    }
    bool isEmpty() const { return makers_.empty(); }

    /// A new behaviour of exactly that class name, or null.
    std::unique_ptr<IStateLogic> createState(std::string_view name) const;

    std::vector<std::string_view> getAllStateNames() const;

private:
    std::map<std::string, std::unique_ptr<IStateLogic> (*)(), std::less<>> makers_;
};

} // namespace ferrowick
