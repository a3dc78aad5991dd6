// A 4x4 matrix product with the very same float operations, in the same order, as glm's operator*.
#pragma once

#include <glm/mat4x4.hpp>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine {

// Column c of the result is ((a[0] * b[c][0] + a[1] * b[c][1]) + a[2] * b[c][2]) + a[3] * b[c][3], one
// rounding per multiply and per add, exactly as glm computes it: a cached matrix built with it is bit for
// bit the one glm gives, zeros' signs included. glm's own product is not inlined and works one float at
// a time; this one works a column at a time.
inline glm::mat4 MatrixProduct(const glm::mat4& a, const glm::mat4& b) {
#if defined(__SSE__)
    const __m128 a0 = _mm_loadu_ps(&a[0][0]), a1 = _mm_loadu_ps(&a[1][0]);
    const __m128 a2 = _mm_loadu_ps(&a[2][0]), a3 = _mm_loadu_ps(&a[3][0]);
    glm::mat4 r;
    for (int c = 0; c < 4; ++c) {
        __m128 v = _mm_mul_ps(a0, _mm_set1_ps(b[c][0]));
        v = _mm_add_ps(v, _mm_mul_ps(a1, _mm_set1_ps(b[c][1])));
        v = _mm_add_ps(v, _mm_mul_ps(a2, _mm_set1_ps(b[c][2])));
        v = _mm_add_ps(v, _mm_mul_ps(a3, _mm_set1_ps(b[c][3])));
        _mm_storeu_ps(&r[c][0], v);
    }
    return r;
#else
    return a * b;
#endif
}

// Column c of MatrixProduct(a, b) alone, from b's column c: the same operations in the same order.
inline glm::vec4 MatrixProductColumn(const glm::mat4& a, const glm::vec4& b) {
#if defined(__SSE__)
    __m128 v = _mm_mul_ps(_mm_loadu_ps(&a[0][0]), _mm_set1_ps(b[0]));
    v = _mm_add_ps(v, _mm_mul_ps(_mm_loadu_ps(&a[1][0]), _mm_set1_ps(b[1])));
    v = _mm_add_ps(v, _mm_mul_ps(_mm_loadu_ps(&a[2][0]), _mm_set1_ps(b[2])));
    v = _mm_add_ps(v, _mm_mul_ps(_mm_loadu_ps(&a[3][0]), _mm_set1_ps(b[3])));
    glm::vec4 r;
    _mm_storeu_ps(&r[0], v);
    return r;
#else
    return ((a[0] * b[0] + a[1] * b[1]) + a[2] * b[2]) + a[3] * b[3];
#endif
}

// A matrix times a vector as glm's operator* has it, (m[0] * v[0] + m[1] * v[1]) + (m[2] * v[2] + m[3] *
// v[3]), bit for bit, a column at a time: glm's is not inlined and works one float at a time.
inline glm::vec4 MatrixTimes(const glm::mat4& m, const glm::vec4& v) {
#if defined(__SSE__)
    const __m128 low = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(&m[0][0]), _mm_set1_ps(v[0])),
                                  _mm_mul_ps(_mm_loadu_ps(&m[1][0]), _mm_set1_ps(v[1])));
    const __m128 high = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(&m[2][0]), _mm_set1_ps(v[2])),
                                   _mm_mul_ps(_mm_loadu_ps(&m[3][0]), _mm_set1_ps(v[3])));
    glm::vec4 r;
    _mm_storeu_ps(&r[0], _mm_add_ps(low, high));
    return r;
#else
    return m * v;
#endif
}

}  // namespace engine
