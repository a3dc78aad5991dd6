// The fixed campus places where the task chain puts its floor marker, one per `E_GuidePoint` value.
#pragma once

#include <array>
#include <optional>

#include <glm/vec3.hpp>

#include "ui/E_GuidePoint.h"

namespace guidance {

class GuidePointList {
public:
    static constexpr int Count = 70;

    // The place of a value; a value outside 0 to Count - 1 logs and gives nothing.
    static std::optional<glm::vec3> Get(ui::E_GuidePoint point);
    // The place of a value, the origin outside the table (logged).
    glm::vec3 operator[](ui::E_GuidePoint point) const { return Get(point).value_or(glm::vec3(0)); }
    // The list is read-only: a write is accepted and ignored.
    void Set(ui::E_GuidePoint, glm::vec3) {}
    static const std::array<glm::vec3, Count>& PointList();
    auto begin() const { return PointList().begin(); }
    auto end() const { return PointList().end(); }
};

}  // namespace guidance
