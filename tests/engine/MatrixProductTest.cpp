// The column-at-a-time matrix product gives glm's product bit for bit, and so do the cached placements.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "engine/scene/GameObject.h"
#include "engine/scene/MatrixProduct.h"
#include "engine/scene/World.h"

namespace {

bool SameBits(const glm::mat4& a, const glm::mat4& b) {
    return std::memcmp(&a, &b, sizeof(glm::mat4)) == 0;
}

TEST(MatrixProduct, MatchesGlmBitForBitOnSpecialAndRandomValues) {
    // Signed zeros, values whose products round, tiny and huge magnitudes, and an infinity and a NaN:
    // each rounding and each zero's sign must come out as glm gives it.
    const float special[] = {0.0f,
                             -0.0f,
                             1.0f,
                             -1.0f,
                             0.1f,
                             -0.3f,
                             1e-30f,
                             -1e30f,
                             3.0f,
                             1.0f / 3.0f,
                             std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, int(std::size(special)) - 1);
    std::uniform_real_distribution<float> value(-50.0f, 50.0f);
    for (int n = 0; n < 2000; ++n) {
        glm::mat4 a, b;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                // Mostly finite values; specials often enough to meet each other in a sum.
                a[c][r] = n % 3 == 0 ? special[pick(rng)] : value(rng);
                b[c][r] = n % 2 == 0 ? special[pick(rng)] : value(rng);
            }
        const glm::mat4 expected = a * b, got = engine::MatrixProduct(a, b);
        bool same = true;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                const float e = expected[c][r], g = got[c][r];
                // NaNs compare by being NaN: their payload is not part of the result.
                same = same && (std::isnan(e) ? std::isnan(g) : std::memcmp(&e, &g, sizeof e) == 0);
            }
        ASSERT_TRUE(same) << "case " << n;
    }
}

TEST(MatrixProduct, AMatrixTimesAVectorMatchesGlmBitForBit) {
    const float special[] = {
        0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 1e-30f, -1e30f, 1.0f / 3.0f, std::numeric_limits<float>::infinity()};
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> pick(0, int(std::size(special)) - 1);
    std::uniform_real_distribution<float> value(-50.0f, 50.0f);
    for (int n = 0; n < 2000; ++n) {
        glm::mat4 m;
        glm::vec4 v;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) m[c][r] = n % 3 == 0 ? special[pick(rng)] : value(rng);
            v[c] = n % 2 == 0 ? special[pick(rng)] : value(rng);
        }
        const glm::vec4 expected = m * v, got = engine::MatrixTimes(m, v);
        for (int r = 0; r < 4; ++r) {
            const float e = expected[r], g = got[r];
            ASSERT_TRUE(std::isnan(e) ? std::isnan(g) : std::memcmp(&e, &g, sizeof e) == 0) << "case " << n;
        }
    }
}

TEST(MatrixProduct, ATransformUnderARotatedScaledParentKeepsGlmsMatrix) {
    engine::World world;
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject* child = engine::GameObject::Create("child");
    child->transform().SetParent(&parent->transform(), false);
    const glm::vec3 parentAt(3.5f, -0.0f, -12.25f), childAt(-0.0f, 0.7f, 1e-3f);
    const glm::quat parentTurn = glm::angleAxis(0.9f, glm::normalize(glm::vec3(0.2f, 1, -0.4f)));
    const glm::quat childTurn = glm::angleAxis(-2.1f, glm::vec3(0, 1, 0));
    parent->transform().SetLocalPosition(parentAt);
    parent->transform().SetLocalRotation(parentTurn);
    parent->transform().SetLocalScale(glm::vec3(1.5f, 0.25f, -2));
    child->transform().SetLocalPosition(childAt);
    child->transform().SetLocalRotation(childTurn);
    auto local = [](const glm::vec3& p, const glm::quat& q, const glm::vec3& s) {
        return glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(q) * glm::scale(glm::mat4(1.0f), s);
    };
    const glm::mat4 expected =
        local(parentAt, parentTurn, glm::vec3(1.5f, 0.25f, -2)) * local(childAt, childTurn, glm::vec3(1));
    EXPECT_TRUE(SameBits(child->transform().localToWorldMatrix(), expected));
}

TEST(MatrixProduct, APositionReadBeforeTheMatrixIsTheMatrixsLastColumn) {
    // The position of a moved transform is worked out without its matrix: it must be the column the
    // refreshed matrix then has, zeros' signs included, under a parent or none, stale parents too, and
    // NaN where the matrix has NaN.
    const float special[] = {0.0f, -0.0f, 1.0f, -2.5f, 1e-30f, -1e30f, 1.0f / 3.0f};
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> pick(0, int(std::size(special)) - 1);
    std::uniform_real_distribution<float> value(-20.0f, 20.0f);
    auto any = [&](int n) { return n % 2 ? special[pick(rng)] : value(rng); };
    engine::World world;
    engine::GameObject* root = engine::GameObject::Create("root");
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject* child = engine::GameObject::Create("child");
    parent->transform().SetParent(&root->transform(), false);
    for (int n = 0; n < 600; ++n) {
        // Every third case the child sits at the root of the scene; some cases move the parent as well.
        child->transform().SetParent(n % 3 == 0 ? nullptr : &parent->transform(), false);
        if (n % 4 == 0) {
            root->transform().SetLocalRotation(
                glm::angleAxis(value(rng), glm::normalize(glm::vec3(1, 2, 3))));
            parent->transform().SetLocalPosition({any(n), any(n), any(n)});
            parent->transform().SetLocalScale({any(n + 1), 1, any(n)});
        }
        glm::vec3 at(any(n), any(n + 1), any(n));
        glm::quat turn = n % 5 == 0
                             ? glm::quat(1, 0, 0, 0)
                             : glm::normalize(glm::quat(value(rng), value(rng), value(rng), value(rng)));
        if (n % 50 == 7) at.y = inf;
        if (n % 50 == 9) turn.x = nan;
        child->transform().SetLocalPosition(at);
        child->transform().SetLocalRotation(turn);
        child->transform().SetLocalScale({any(n), any(n + 1), 2});
        const glm::vec3 early = child->transform().position();
        const glm::vec3 column(child->transform().localToWorldMatrix()[3]);
        for (int i = 0; i < 3; ++i) {
            const float e = column[i], g = early[i];
            ASSERT_TRUE(std::isnan(e) ? std::isnan(g) : std::memcmp(&e, &g, sizeof e) == 0)
                << "case " << n << " axis " << i << ": " << g << " against " << e;
        }
    }
}

TEST(MatrixProduct, AKnownPositionFollowsEveryMoveAboveItAndNoneIsMissed) {
    // A stale transform's position is kept until its own or its parent's placement changes. Moves of a
    // grandparent, repeated moves while the parent is stale, and a new parent must all show in the next
    // read, which must be the refreshed matrix's column bit for bit.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> value(-8.0f, 8.0f);
    std::uniform_int_distribution<int> action(0, 5);
    engine::World world;
    engine::GameObject* root = engine::GameObject::Create("root");
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject* other = engine::GameObject::Create("other");
    engine::GameObject* child = engine::GameObject::Create("child");
    parent->transform().SetParent(&root->transform(), false);
    child->transform().SetParent(&parent->transform(), false);
    other->transform().SetLocalRotation(glm::angleAxis(1.1f, glm::vec3(0, 1, 0)));
    auto local = [](const engine::Transform& t) {
        return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
               glm::scale(glm::mat4(1.0f), t.localScale());
    };
    for (int n = 0; n < 2000; ++n) {
        const glm::vec3 to(value(rng), value(rng), value(rng));
        switch (action(rng)) {
            case 0:
                root->transform().SetLocalPosition(to);
                break;
            case 1:
                root->transform().SetLocalRotation(glm::angleAxis(to.x, glm::normalize(to + 9.0f)));
                break;
            case 2:
                parent->transform().SetLocalPosition(to);
                break;
            case 3:
                child->transform().SetPosition(to);
                break;
            case 4:
                child->transform().SetParent(n % 2 ? &other->transform() : &parent->transform(), false);
                break;
            default:
                break;  // read twice in a row
        }
        const engine::Transform* above = child->transform().parent();
        const glm::mat4 aboveWorld = above == &parent->transform()
                                         ? local(root->transform()) * local(parent->transform())
                                         : local(other->transform());
        const glm::vec3 expected((aboveWorld * local(child->transform()))[3]);
        const glm::vec3 read = child->transform().position();
        ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0)
            << "step " << n << ": " << read.x << "," << read.y << "," << read.z << " against " << expected.x
            << "," << expected.y << "," << expected.z;
        // Now and then the whole chain is refreshed, so later moves start from clean matrices.
        if (n % 7 == 0) (void)child->transform().localToWorldMatrix();
    }
}

TEST(MatrixProduct, AMoveUnderAnUnmovedParentKeepsEveryBitOfTheFullPath) {
    // Under a parent whose matrix is the identity (zeros of either sign), a move by world position skips
    // both matrix products. Its local position must be what the parent's inverse gives and its read-back
    // what the refreshed matrix holds, bit for bit: for signed zeros, subnormals, huge values, infinities
    // and NaN, under parents whose zeros carry each sign, and under one that is not the identity.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {0.0f, -0.0f, 1.5f, -2.25f, 0.1f, 1e-40f, -1e-42f, 3e38f, -inf, nan};
    struct Placement {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    const Placement parents[] = {
        {glm::vec3(0.0f), glm::quat(1, 0, 0, 0), glm::vec3(1.0f)},
        {glm::vec3(-0.0f), glm::quat(1, -0.0f, -0.0f, -0.0f), glm::vec3(1.0f)},
        {glm::vec3(-0.0f, 0.0f, -0.0f), glm::quat(-1, 0, -0.0f, 0), glm::vec3(1.0f)},
        {glm::vec3(0.0f), glm::quat(1, 0, 0, 0), glm::vec3(1.0f, -1.0f, 1.0f)},
        {glm::vec3(3.0f, 0.0f, -1.0f), glm::quat(1, 0, 0, 0), glm::vec3(1.0f)},
        {glm::vec3(0.0f), glm::angleAxis(0.7f, glm::vec3(0, 1, 0)), glm::vec3(1.0f)},
    };
    auto sameBits = [](const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    engine::World world;
    engine::GameObject* root = engine::GameObject::Create("root");
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject* child = engine::GameObject::Create("child");
    parent->transform().SetParent(&root->transform(), false);
    child->transform().SetParent(&parent->transform(), false);
    int n = 0;
    for (const Placement& placement : parents) {
        parent->transform().SetLocalPosition(placement.position);
        parent->transform().SetLocalRotation(placement.rotation);
        parent->transform().SetLocalScale(placement.scale);
        for (float x : values)
            for (float y : values)
                for (float z : values) {
                    const glm::vec3 to(x, y, z);
                    // The full path: the point through the parent's inverse, and that back through its
                    // matrix.
                    const glm::vec3 local(
                        engine::MatrixTimes(parent->transform().worldToLocalMatrix(), glm::vec4(to, 1.0f)));
                    child->transform().SetPosition(to);
                    const glm::vec3 read = child->transform().position();
                    const glm::vec3 refreshed(child->transform().localToWorldMatrix()[3]);
                    ASSERT_TRUE(sameBits(child->transform().localPosition(), local))
                        << "case " << n << ": local of " << x << "," << y << "," << z;
                    ASSERT_TRUE(sameBits(read, refreshed))
                        << "case " << n << ": read-back of " << x << "," << y << "," << z;
                    ++n;
                }
    }
}

}  // namespace
