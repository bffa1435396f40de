#pragma once

namespace CLI {
class App;
}

namespace edgewise::bake::model {

/// Adds `view` and `sheet`, which draw baked models and their clips into a PNG.
void AddPreviewCommands(CLI::App& app);

}  // namespace edgewise::bake::model
