// The marker places: the rooms' anchors in the campus scenes (chapter 1: 0 to 31, chapter 2: 32 to 50,
// chapter 3: 51 to 69). Classrooms 8 to 10 of the first campus share the last plot, its shops 1 to 3 stand
// where dormitories 4 to 6 are, and shops 4 and 5 have no place.
#include "guidance/tutorial/GuidePointList.h"

#include "engine/log/Log.h"

namespace guidance {

const std::array<glm::vec3, GuidePointList::Count>& GuidePointList::PointList() {
    // The position in the list is the enum value, so entries must stay in the order of
    // E_GuidePoint. With four entries to a line, value 10 is the third on the third line, and
    // value 32 opens the ninth. Too many entries won't compile, but too few would, leaving zeros
    // at the end.
    static const std::array<glm::vec3, Count> kPoints{{
        {-14.25f, 0.0f, 1.0f},  {-4.75f, 0.0f, 1.0f},   {4.75f, 0.0f, 1.0f},    {14.25f, 0.0f, 1.0f},
        {-14.25f, 0.0f, 9.6f},  {-4.75f, 0.0f, 9.6f},   {4.75f, 0.0f, 9.6f},    {14.25f, 0.0f, 9.6f},
        {14.25f, 0.0f, 9.6f},   {14.25f, 0.0f, 9.6f},   {-16.65f, 0.3f, -7.0f}, {-14.25f, 0.3f, -7.0f},
        {-14.25f, 0.0f, -7.6f}, {-4.75f, 0.3f, -6.1f},  {-4.75f, 0.0f, -16.2f}, {-4.75f, 0.0f, -16.2f},
        {4.75f, 0.0f, -16.2f},  {4.75f, 0.0f, -16.2f},  {-23.75f, 0.0f, -7.6f}, {-23.75f, 0.0f, 1.0f},
        {-23.75f, 0.0f, 9.6f},  {23.75f, 0.0f, -7.6f},  {23.75f, 0.0f, 1.0f},   {23.75f, 0.0f, 9.6f},
        {4.75f, 0.0f, -7.6f},   {-14.25f, 0.0f, 18.2f}, {23.75f, 0.0f, -7.6f},  {23.75f, 0.0f, 1.0f},
        {23.75f, 0.0f, 9.6f},   {-14.25f, 0.0f, -7.6f}, {0.0f, 0.0f, 0.0f},     {0.0f, 0.0f, 0.0f},
        {-15.45f, 0.3f, -7.0f}, {-13.05f, 0.3f, -7.0f}, {-14.25f, 0.0f, 1.0f},  {-4.75f, 0.0f, 1.0f},
        {4.75f, 0.0f, 1.0f},    {-14.25f, 0.0f, 9.6f},  {-4.75f, 0.0f, 9.6f},   {-23.75f, 0.0f, -7.6f},
        {-23.75f, 0.0f, 1.0f},  {-23.75f, 0.0f, 9.6f},  {-4.75f, 0.0f, -7.6f},  {-4.75f, 0.0f, 18.2f},
        {-14.25f, 0.0f, 18.2f}, {14.25f, 0.0f, -7.6f},  {14.25f, 0.0f, 1.0f},   {23.75f, 0.0f, 1.0f},
        {4.75f, 0.0f, 9.6f},    {4.75f, 0.0f, -7.6f},   {-14.25f, 0.0f, -7.6f}, {-19.0f, 0.0f, 1.0f},
        {-9.5f, 0.0f, 1.0f},    {0.0f, 0.0f, 1.0f},     {9.5f, 0.0f, 1.0f},     {-19.0f, 0.0f, 9.6f},
        {-9.5f, 0.0f, 9.6f},    {0.0f, 0.0f, 9.6f},     {-28.5f, 0.0f, -7.6f},  {-28.5f, 0.0f, 1.0f},
        {-28.5f, 0.0f, 9.6f},   {28.5f, 0.0f, 1.0f},    {28.5f, 0.0f, 9.6f},    {0.0f, 0.0f, -7.6f},
        {-9.5f, 0.0f, 18.2f},   {19.0f, 0.0f, 1.0f},    {-19.0f, 0.0f, -7.6f},  {-20.2f, 0.3f, -7.0f},
        {-17.8f, 0.3f, -7.0f},  {-9.5f, 0.3f, -6.1f},
    }};
    return kPoints;
}

std::optional<glm::vec3> GuidePointList::Get(ui::E_GuidePoint point) {
    // The value is checked as a signed int, so a negative one is caught before the cast to size_t
    // could turn it into a huge index. 69 is the last that passes; 70 logs and returns nothing.
    const int index = static_cast<int>(point);
    if (index < 0 || index >= Count) {
        engine::log::Error("guide point {} is outside the list", index);
        return std::nullopt;
    }
    // Values 30 and 31 are valid and return the origin, so a caller can't tell them from a real
    // place by testing the optional.
    return PointList()[static_cast<size_t>(index)];
}

}  // namespace guidance
