/*
 * Evaluates a formula while reading it, by recursive descent and without building a tree. Evaluate
 * drops the leading sign and hands the rest to Parser::Whole, which descends from Comparison
 * through Sum and Product to Factor, each level binding tighter than the one before. All of them
 * eat from the front of the same remaining text, so the order of the calls is the order of
 * reading. Names and random numbers come from the value that the formula belongs to.
 */
#include "bake/model/formula.h"

#include <charconv>

namespace edgewise::bake::model {
namespace {

constexpr int kMaxNesting = 64;

struct Function {
  std::string_view name;
  size_t arity;
  float (*call)(const float* a);
};

// Call picks an entry by name and number of arguments together, which is how "noise" can appear
// twice. Angles are in degrees: atan(1, 1) is 45. The result of mod takes the sign of its divisor,
// so mod(-1, 3) is 2.
constexpr Function kFunctions[] = {
    {"sin", 1, [](const float* a) { return std::sin(glm::radians(a[0])); }},
    {"cos", 1, [](const float* a) { return std::cos(glm::radians(a[0])); }},
    {"atan", 2, [](const float* a) { return glm::degrees(std::atan2(a[0], a[1])); }},
    {"abs", 1, [](const float* a) { return std::abs(a[0]); }},
    {"sqrt", 1, [](const float* a) { return std::sqrt(a[0]); }},
    {"floor", 1, [](const float* a) { return std::floor(a[0]); }},
    {"pow", 2, [](const float* a) { return std::pow(a[0], a[1]); }},
    {"mod", 2, [](const float* a) { return glm::mod(a[0], a[1]); }},
    {"min", 2, [](const float* a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](const float* a) { return std::max(a[0], a[1]); }},
    {"hypot", 2, [](const float* a) { return std::hypot(a[0], a[1]); }},
    {"clamp", 3, [](const float* a) { return glm::clamp(a[0], a[1], a[2]); }},
    {"mix", 3, [](const float* a) { return glm::mix(a[0], a[1], a[2]); }},
    {"smoothstep", 3, [](const float* a) { return glm::smoothstep(a[0], a[1], a[2]); }},
    {"noise", 2,
     [](const float* a) {
       return Noise({a[0], 0, a[1]});
     }},
    {"noise", 3,
     [](const float* a) {
       return Noise({a[0], a[1], a[2]});
     }},
};

class Parser {
 public:
  Parser(std::string_view text, const Value& where) : rest_(text), where_(where) {}

  float Whole() {
    const float result = Comparison();
    // Text left over is an error, which also rules out chains such as "1 < 2 < 3", since
    // Comparison reads one sign at most.
    if (Peek()) Unexpected();
    if (!std::isfinite(result)) where_.Fail("the formula gives no finite number");
    return result;
  }

 private:
  // Skips spaces for every reader that looks ahead through it, and gives '\0' at the end of the
  // text.
  char Peek() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    return rest_.empty() ? '\0' : rest_[0];
  }

  bool Take(char sign) {
    if (Peek() != sign) return false;
    rest_.remove_prefix(1);
    return true;
  }

  [[noreturn]] void Unexpected() const {
    where_.Fail("cannot read the formula at \"" + std::string(rest_) + "\"");
  }

  float Comparison() {
    const float left = Sum();
    if (Take('<')) return left < Sum();
    if (Take('>')) return left > Sum();
    return left;
  }

  // The sign is only looked at here and left for Factor to take as part of the term. In "5 - 2 *
  // 3" the second term is read as -2 * 3, and 5 + -6 gives -1.
  float Sum() {
    float sum = Product();
    while (Peek() == '+' || Peek() == '-') sum += Product();
    return sum;
  }

  float Product() {
    float product = Factor();
    while (true) {
      if (Take('*')) {
        product *= Factor();
      } else if (Take('/')) {
        product /= Factor();
      } else {
        return product;
      }
    }
  }

  float Factor() {
    if (Take('-')) return -Factor();
    if (Take('+')) return Factor();
    if (Take('(')) {
      const float inner = Comparison();
      if (!Take(')')) Unexpected();
      return inner;
    }
    if (std::isalpha(Peek()) || Take('$')) return Named();
    float number = 0;
    // from_chars accepts no leading space, but the checks above have already skipped any.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (error != std::errc()) Unexpected();
    rest_.remove_prefix(end - rest_.data());
    return number;
  }

  std::string Word() {
    size_t size = 0;
    while (size < rest_.size() && (std::isalnum(rest_[size]) || rest_[size] == '_')) ++size;
    std::string word(rest_.substr(0, size));
    rest_.remove_prefix(size);
    return word;
  }

  float Named() {
    const std::string name = Word();
    if (Take('(')) return Call(name);
    const Value value = where_.Lookup(name);
    if (!Take('.')) return value.Number();
    const std::string axis = Word();
    if (axis != "x" && axis != "y" && axis != "z") Unexpected();
    return value.Vec3()[axis[0] - 'x'];
  }

  float Call(const std::string& name) {
    // The first argument is read unconditionally, so an empty pair of brackets fails in Factor.
    std::vector<float> arguments{Comparison()};
    while (Take(',')) arguments.push_back(Comparison());
    if (!Take(')')) Unexpected();
    if (name == "rand" && arguments.size() == 2) {
      return where_.GetScope()->random->Range(arguments[0], arguments[1]);
    }
    for (const Function& function : kFunctions) {
      if (function.name == name && function.arity == arguments.size()) return function.call(arguments.data());
    }
    where_.Fail("no function \"" + name + "\" takes " + std::to_string(arguments.size()) + " arguments");
  }

  std::string_view rest_;
  const Value& where_;
};

}  // namespace

float Evaluate(std::string_view formula, const Value& where) {
  // Counts the evaluations still running on this thread, as looking up a name may evaluate another
  // formula. The destructor lowers it even when an exception leaves, so one failure doesn't use up
  // the depth of later formulas. The 65th level fails.
  thread_local int nesting = 0;
  struct Nested {
    Nested() { ++nesting; }
    ~Nested() { --nesting; }
  } nested;
  if (nesting > kMaxNesting) where.Fail("this refers to itself");
  // The first character is dropped unread, so the formula must not be empty.
  return Parser(formula.substr(1), where).Whole();
}

}  // namespace edgewise::bake::model
