// The arbitrary-precision integer that gold, costs and incomes are counted in.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace core {

// Division truncates toward zero, as every money computation expects.
using BigInteger = boost::multiprecision::cpp_int;

}  // namespace core
