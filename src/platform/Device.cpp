/*
 * Keeps a pointer to the one living device, set on construction and cleared on destruction, for
 * Current to hand out.
 */
#include "platform/Device.h"

namespace {

Device* current = nullptr;

}  // namespace

Device& Device::Current() {
    if (!current) throw std::logic_error("There is no device");
    return *current;
}

Device::Device() { current = this; }

Device::~Device() { current = nullptr; }

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }
