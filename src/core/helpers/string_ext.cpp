/*
 * Works byte by byte on a copy taken by value and returns it, so the caller's string stays as it
 * was.
 */
#include "core/helpers/string_ext.h"

#include <cctype>

namespace edgewise::StringExt {

std::string ToTitleCase(std::string str) {
  bool isInWord = false;
  for (char& letter : str) {
    const auto code = static_cast<unsigned char>(letter);
    letter = static_cast<char>(isInWord ? std::tolower(code) : std::toupper(code));
    // Bytes above 127 belong to UTF-8 letters and keep a word going. An apostrophe or digit
    // continues a word but starts none: "don't 3RD" becomes "Don't 3Rd".
    isInWord = std::isalpha(code) || code > 127 || (isInWord && (code == '\'' || std::isdigit(code)));
  }
  return str;
}

std::string ToLower(std::string str) {
  for (char& letter : str) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return str;
}

std::string ToUpper(std::string str) {
  for (char& letter : str) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return str;
}

std::string RemoveSpace(std::string str) {
  std::erase(str, ' ');
  return str;
}

}  // namespace edgewise::StringExt
