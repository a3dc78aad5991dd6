// Readable names of C++ types, for objects named after the class they carry.
#pragma once

#include <string>
#include <typeinfo>

namespace core {

// The type's name with its namespaces: "core::DelayTaskManager".
std::string FullTypeName(const std::type_info& type);
// Without namespaces or template arguments: "DelayTaskManager".
std::string SimpleTypeName(const std::type_info& type);

}  // namespace core
