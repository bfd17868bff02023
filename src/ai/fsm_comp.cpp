#include "ai/fsm_comp.h"

#include "ai/fsm_controler.h"

namespace ferrowick {

void FSMComp::setFilePath(std::string path) {
    FilePath_ = std::move(path);
    machine_ = std::make_shared<FSMControler>();
    machine_->loadFromFile(FilePath_, this);
}

template <class T>
void FSMComp::forward(std::string_view name, T value) {
    if (machine_)
        machine_->setParam(name, value);
}

void FSMComp::setParam(std::string_view name, int value) { forward(name, value); }

void FSMComp::setParam(std::string_view name, float value) { forward(name, value); }

void FSMComp::setParam(std::string_view name, bool value) { forward(name, value); }

} // namespace ferrowick
