// The arbitrary-precision integer of gold, costs and incomes in the tables.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace tables {

using BigInt = boost::multiprecision::cpp_int;

}  // namespace tables
