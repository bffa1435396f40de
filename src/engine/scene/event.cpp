/*
 * Turns what content attaches to an event into bindings, and calls them. Kind, target, operation
 * and argument are all checked while reading, so that Binding::Call has only the target left to
 * test.
 */
#include "engine/scene/event.h"

#include <fmt/core.h>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace edgewise {
namespace {

Argument ReadArgument(const ContentNode& node) {
  if (node.IsBool()) return node.AsBool();
  if (node.IsNumber()) return node.AsDouble();
  return node.AsString();
}

Binding ReadBinding(const ContentNode& node, const Argument& carried) {
  const ContentNode call = node.IsObject() ? node["call"] : node;
  const std::string& text = call.AsString();
  // "Door.Open" splits at 4 into "Door" and "Open". Without a dot the whole text is looked up as a
  // kind, which may exist, hence the second test below.
  const std::size_t dot = text.find('.');
  const ComponentType* type = FindComponentType(text.substr(0, dot));
  if (!type || dot == text.npos) call.Expected("\"Kind.Operation\" with a kind of component");

  Binding binding;
  if (node.IsObject()) {
    for (const auto& [key, value] : node.Members()) {
      if (key == "target")
        binding.target = ResolveComponent(value, type->isInstance, type->name);
      else if (key == "argument")
        binding.argument = ReadArgument(value);
      else if (key != "call")
        value.Fail("unknown key; expected one of call, target, argument");
    }
  }
  if (!binding.target) binding.target = NearestComponent(call, type->isInstance, type->name);

  // Searches from the target's actual type, so an operation that a derived kind registers itself
  // comes before the named kind's.
  binding.operation = FindOperation(*binding.target, text.substr(dot + 1));
  if (!binding.operation)
    call.Fail(fmt::format("{} has no operation \"{}\"", type->name, text.substr(dot + 1)));
  // Index 0 means that content gave no argument; then the sample of what the event carries must be
  // acceptable.
  if (!binding.operation->accepts(binding.argument.index() ? binding.argument : carried)) {
    node.Fail(fmt::format("expected an argument that {} can take", text));
  }
  return binding;
}

}  // namespace

void Binding::Call(const Argument& carried) const {
  // The target may have gone since the binding was read, and then nothing is called.
  if (target) operation->call(*target, argument.index() ? argument : carried);
}

std::vector<Binding> ReadBindings(const ContentNode& node, const Argument& sampleOfCarried) {
  std::vector<Binding> bindings;
  for (const ContentNode& item : node.IsArray() ? node.Items() : std::vector{node}) {
    bindings.push_back(ReadBinding(item, sampleOfCarried));
  }
  return bindings;
}

}  // namespace edgewise
