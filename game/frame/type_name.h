/*
 * Demangles the runtime type name and keeps what follows the last "::".
 */
#pragma once
// The unqualified class name of T ("game::FrameDelegate" -> "FrameDelegate").
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace game {

template <typename T>
std::string TypeName() {
    int status = 0;
    // __cxa_demangle hands back a malloc'ed buffer that the caller owns, hence std::free as the
    // deleter instead of delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace game
