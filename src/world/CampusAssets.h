// The prefabs the campus loads by fixed names, in one list: the code takes its names from here, and the
// world tests check that the packed bundles hold every name of kFixedPrefabs.
#pragma once

#include <array>
#include <string_view>

namespace world::assets {

inline constexpr std::string_view kStudentBody = "AI_Basic";
inline constexpr std::string_view kBubble = "BubbleUI";
inline constexpr std::string_view kSpawnBurst = "MF_chuansongchuxian";
inline constexpr std::string_view kFlightSplash = "luoshui_effect";
inline constexpr std::string_view kStudySuccIce = "Chapter_StudySucc_Ice";
inline constexpr std::string_view kStudySuccFire = "Chapter_StudySucc_Fire";
// The wand course's glow, by colour 1 to 3.
inline constexpr std::array<std::string_view, 3> kWandGlow = {
    "effect_student_1004_1", "effect_student_1004_2", "effect_student_1004_3"};
inline constexpr std::string_view kPromotedTrainee = "Other-1007";
inline constexpr std::string_view kStudent10021 = "Student-10021";
inline constexpr std::string_view kStudent10031 = "Student-10031";

inline constexpr std::array<std::string_view, 12> kFixedPrefabs = {
    kStudentBody, kBubble,      kSpawnBurst,  kFlightSplash,    kStudySuccIce, kStudySuccFire,
    kWandGlow[0], kWandGlow[1], kWandGlow[2], kPromotedTrainee, kStudent10021, kStudent10031,
};

}  // namespace world::assets
