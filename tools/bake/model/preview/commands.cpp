/*
 * Offers two subcommands that fill one shared set of options and end in a saved PNG. Parsing
 * writes raw values into Options; the callback of the subcommand in use then has Complete turn
 * them into a Request, passes that to a drawing function and saves the result. The conversion has
 * to wait for the callback, because nothing is parsed yet while the options are being declared.
 */
#include "bake/model/preview/commands.h"

#include <CLI/CLI.hpp>

#include "bake/model/preview/figure.h"
#include "bake/model/preview/pictures.h"

namespace edgewise::bake::model {
namespace {

// Where the game hangs a fighter's equipment.
constexpr const char* kKatanaPlace = "@-0.01,0.069,0.026,186.8,-90,90,1.3";
// Three numbers only, so ParsePlace leaves the angles at zero and the scale at 1.
constexpr const char* kHipShieldPlace = "@0.053,-0.037,-0.044";

struct Options {
  Request request;
  std::string output, katana, shield, heldShield;
  std::vector<std::string> sky;
  // Empty means not given. The target alone has a default, since a camera may be given without
  // one.
  std::vector<float> size, camera, target{0, 1, 0}, fog, sun;
  float fieldOfView = 50;
};

// Splits "0,35,90" into three values but takes a single argument per use of the option, so a model
// named after it is not swallowed. Returns the option so that callers can chain further limits.
template <class Item>
CLI::Option* AddList(CLI::App& command, const std::string& name, std::vector<Item>& list,
                     const std::string& help) {
  return command.add_option(name, list, help)->delimiter(',')->allow_extra_args(false);
}

// Needs at least three numbers; expected(3) on the options that end up here sees to that.
vec3 Point(const std::vector<float>& numbers) {
  return {numbers[0], numbers[1], numbers[2]};
}

// Works on a copy, so the parsed options stay as they were.
Request Complete(const Options& options) {
  Request request = options.request;
  // "k.glb" becomes "WeaponRight=k.glb@-0.01,...". If the user wrote a place as well, theirs wins,
  // because Figure reads only the first one after the file.
  if (!options.katana.empty()) request.dress.push_back("WeaponRight=" + options.katana + kKatanaPlace);
  if (!options.shield.empty()) request.dress.push_back("ShieldHip=" + options.shield + kHipShieldPlace);
  if (!options.heldShield.empty()) request.dress.push_back("WeaponLeft=" + options.heldShield);
  if (!options.size.empty()) request.size = {options.size[0], options.size[1]};
  if (!options.fog.empty()) request.backdrop.fog = {options.fog[0], options.fog[1]};
  if (!options.sun.empty()) request.backdrop.sun = Point(options.sun);
  if (!options.sky.empty()) {
    request.backdrop.zenith = ParseColor(options.sky[0]);
    request.backdrop.horizon = ParseColor(options.sky[1]);
  }
  // A set camera does more than aim: it selects DrawScene and lets LoadFigures skip settings for
  // nodes a model lacks. Target and field of view count only here.
  if (!options.camera.empty()) {
    const vec3 eye = Point(options.camera);
    request.camera = Camera{eye, Facing(Point(options.target) - eye, {0, 1, 0}), options.fieldOfView};
  }
  return request;
}

void AddSharedOptions(CLI::App& command, Options& options) {
  Request& request = options.request;
  command.add_option("MODEL", request.figures, "FILE.glb[@x,y,z[,rx,ry,rz[,scale]]][+NODE=WHAT]...")
      ->required();
  command.add_option("-o,--output", options.output, "The PNG to write")->required();
  // No comma delimiter here, as it would cut a place such as "@0,1,0" into pieces.
  command.add_option("--dress", request.dress, "NODE=FILE.png, NODE=#rrggbb or NODE=FILE.glb[@place]")
      ->allow_extra_args(false);
  command.add_option("--katana", options.katana, "A model for the right hand");
  command.add_option("--shield", options.shield, "A model for the hip");
  command.add_option("--held-shield", options.heldShield, "A model for the left hand");
  command.add_option("--clips", request.clipFile, "The file that has the clips, if not the model");
  command.add_option("--pitch", request.pitch, "Degrees by which the camera looks down");
  AddList(command, "--clip", request.clips, "Names of clips");
  AddList(command, "--frames", request.frames, "Frames of the clips");
  AddList(command, "--angles", request.angles, "Sides to look from: 0 is the front, 90 the right");
  // Here 'x' replaces the comma: "640x480" gives 640 and 480, each checked against the range.
  AddList(command, "--size", options.size, "WxH of each view")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(16, 4096));
}

}  // namespace

void AddPreviewCommands(CLI::App& app) {
  // Both callbacks share ownership, since the parser writes into these fields after this function
  // has returned.
  const auto options = std::make_shared<Options>();
  CLI::App& view = *app.add_subcommand("view", "Draw a baked model, a line-up or a scene");
  AddSharedOptions(view, *options);
  view.add_flag("--portrait", options->request.portrait, "Look through each fighter's avatar camera");
  view.add_option("--fov", options->fieldOfView, "The camera's vertical field of view");
  AddList(view, "--camera", options->camera, "x,y,z: draw all the models as one scene from here")
      ->expected(3);
  AddList(view, "--target", options->target, "x,y,z that the camera looks at")->expected(3);
  AddList(view, "--sky", options->sky, "The colours of zenith and horizon")->expected(2);
  AddList(view, "--fog", options->fog, "The distances at which fog starts and ends")->expected(2);
  AddList(view, "--sun", options->sun, "x,y,z: the way to the sun")->expected(3);
  view.callback([options] {
    const Request request = Complete(*options);
    (request.camera ? DrawScene(request) : DrawViews(request)).Save(options->output);
  });

  CLI::App& sheet = *app.add_subcommand("sheet", "Draw a contact sheet of a baked model's clips");
  AddSharedOptions(sheet, *options);
  sheet.add_option("--opponent", options->request.opponent, "Stand the last model this many metres ahead");
  sheet.callback([options] { DrawSheet(Complete(*options)).Save(options->output); });
}

}  // namespace edgewise::bake::model
