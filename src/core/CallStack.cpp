/*
 * Saves bare return addresses at capture, and looks up and demangles their names only in ToText.
 */
#include "core/CallStack.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <memory>

namespace {

constexpr int kDeepest = 24;

// Falls back step by step: the address if no symbol is known, the mangled name if it cannot be
// demangled.
std::string FunctionAt(void* address) {
    Dl_info symbol{};
    if (!dladdr(address, &symbol) || !symbol.dli_sname) return fmt::format("{}", address);
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : symbol.dli_sname;
}

}  // namespace

CallStack CallStack::Capture() {
    void* addresses[kDeepest];
    const int count = backtrace(addresses, kDeepest);
    CallStack stack;
    // The first address lies in Capture itself and is skipped, which leaves at most 23 callers.
    if (count > 0) stack.addresses_.assign(addresses + 1, addresses + count);
    return stack;
}

std::string CallStack::ToText() const {
    std::string text;
    for (void* address : addresses_) text += FunctionAt(address) + '\n';
    return text;
}
