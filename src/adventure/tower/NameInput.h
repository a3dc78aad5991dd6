// The school name's input, as the naming and rename panels both wire it: strip while typing, refuse a long
// name when editing ends, draw a random name, and the confirm's refusals with their popups.
#pragma once

#include <string>

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace adventure::nameinput {

void OnValueChanged(engine::InputField* input, engine::Text* placeholder, const std::string& text);
void OnEndEdit(engine::InputField* input, const std::string& text);
void Random(engine::InputField* input);
// The input's name once it passes the confirm's tests; "" (after the refusal's popup) otherwise.
std::string Accepted(engine::InputField* input);

}  // namespace adventure::nameinput
