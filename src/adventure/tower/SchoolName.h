// The school name's input rules, shared by the naming and rename panels: unshowable characters stripped,
// the length limit, the random name and the refusal of robot names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace adventure::schoolname {

inline constexpr int kMaxLength = 12;

enum class Check { Ok, RobotName, Empty, TooLong };

// Removes characters beyond the basic plane (emoji), surrogates, private-use and unassigned characters and
// the dingbats U+2702 to U+27B0.
std::string DelteEmojStr(std::string_view text);
// ASCII characters count 1, any other character and "?" count 2.
int GetStrLength(std::string_view text);
// A random name of `RankList`, Chinese or English.
std::string RandomName(bool chinese);
// The confirm's tests, in order: a robot's name, empty, too long. Creates the ranking record when missing.
Check CheckName(std::string_view text);
// The name as it may enter rich text: a "<" can no longer open a tag.
std::string EscapeRichText(std::string_view name);

}  // namespace adventure::schoolname
