#pragma once

#include <string>

/// Only ASCII letters change their case.
namespace edgewise::StringExt {

/// Each word gets a capital and goes on in lower case.
std::string ToTitleCase(std::string str);
std::string ToLower(std::string str);
std::string ToUpper(std::string str);
/// Removes blanks, and no other white space.
std::string RemoveSpace(std::string str);

}  // namespace edgewise::StringExt
