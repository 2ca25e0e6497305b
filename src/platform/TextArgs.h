#pragma once
#include <initializer_list>
#include <string>

// The text with "%1", "%2" … replaced by the arguments in order, as the
// window's texts take theirs; a number without an argument stays.
std::string WithArgs(const std::string& text, std::initializer_list<std::string> args);
