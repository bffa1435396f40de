/*
 * Bakes small model sources and reads the resulting GLB files back to check geometry, skinning,
 * clips and error messages. ModelTest does this in a temporary folder, through BakeFile and Bake.
 * The tests named Baked, and the glTF validation, look at the game's own content instead, so that
 * content must have been baked before they run. CheckClip plays a clip frame by frame on a body to
 * find stretched bones and sinking feet.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/model/baker.h"
#include "bake/model/gltf.h"
#include "bake/model/preview/figure.h"
#include "bake/model/surface.h"
#include "support/temp_folder.h"

namespace edgewise::bake::model {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The members of a JSON object without its outer braces, so that a test can add its own members.
// The right leg is straight, with the hip at height 1, the knee at 0.5 and the foot at 0; "mirror"
// supplies the joints of the left leg.
constexpr std::string_view kLeg = R"(
  "skeleton": {"Root": {}, "Hips": {"parent": "Root", "at": [0, 1, 0]},
               "ThighR": {"parent": "Hips", "at": [0.1, 1, 0], "mirror": true},
               "ShinR": {"parent": "ThighR", "at": [0.1, 0.5, 0], "mirror": true},
               "FootR": {"parent": "ShinR", "at": [0.1, 0, 0], "mirror": true}},
  "chains": {"legR": {"end": "FootR", "bend": [0, 0, 1], "mirror": true}})";

class ModelTest : public testing::Test {
 protected:
  // Each call overwrites the same source and the same output, so a path returned earlier then
  // leads to the newer model. The count of inputs is kept for the test to look at.
  fs::path BakeFile(const std::string& source) {
    folder_.Write("a.model.json", source);
    Job job(folder_.Path(), folder_.Path() / "a.model.json");
    folder_.Write("a.glb", BakeModel(job));
    inputs_ = job.Inputs().size();
    return folder_.Path() / "a.glb";
  }
  Model Bake(const std::string& source) { return ReadGlb(BakeFile(source)); }

  test::TempFolder folder_;
  size_t inputs_ = 0;
};

std::vector<fs::path> BakedModels() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(BAKED_CONTENT_DIR)) {
    if (entry.path().extension() == ".glb") files.push_back(entry.path());
  }
  return files;
}

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. For a closed
// surface the parts outside the solid cancel, wherever it stands; triangles wound inwards make the
// sum negative.
float Volume(const Triangles& triangles) {
  float volume = 0;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    volume += dot(triangles[i].position, cross(triangles[i + 1].position, triangles[i + 2].position)) / 6;
  }
  return volume;
}

TEST_F(ModelTest, BadSourcesNameTheFileThePlaceAndTheFault) {
  // Each case is a fragment of source and the start of the message it must give: the place in the
  // file, then the fault.
  const std::pair<std::string, std::string> cases[] = {
      {R"("parts": [{"shape": "blob"}])", "parts[0].shape: expected one of"},
      {R"("parts": [{"shape": "box", "radius": 1}])", "parts[0].radius: unknown key"},
      {R"("parts": [{"shape": "box", "at": [1, 2]}])", "parts[0].at: expected a list of 3"},
      {R"("parts": [{"shape": "box", "color": "red"}])", "parts[0].color: expected a colour"},
      {R"("parts": [{"shape": "box", "scale": 0}])", "parts[0].scale: expected a scale"},
      {R"("parts": [{"shape": "box", "size": "=2*"}])", "parts[0].size: cannot read the formula"},
      {R"("parts": [{"shape": "box", "size": "=1/0"}])", "parts[0].size: the formula gives no finite"},
      {R"("parts": [{"shape": "box", "material": "Gold"}])", "parts[0].material: there is no material"},
      {R"("parts": [{"shape": "box", "bone": "Tail"}])", "parts[0].bone: no joint or node"},
      {R"("parts": [{"shape": "box", "bone": "Hips"}, {"shape": "box"}])", "parts[1]: either every part"},
      {R"("parts": [{"shape": "box", "scatter": {"radius": 1, "spacing": 5}}])",
       "parts[0].scatter: there is room"},
      {R"("parts": [{"blend": [{"shape": "box", "cut": true}]}])", "parts[0]: this blend has no surface"},
      {R"("define": {"a": {"use": "a"}}, "parts": ["$a"])", "define.a: this part uses itself"},
      {R"("define": {"a": "=a"}, "parts": [{"shape": "box", "size": "$a"}])",
       "define.a: this refers to itself"},
      {R"("include": ["lost.inc.json"])", "include[0]: there is no file"},
      {R"("materials": {"A": {"texture": "lost.svg"}})", "materials.A.texture: there is no image"},
      {R"("poses": {"a": {"extends": "a"}})", "poses.a"},
      {R"("poses": {"a": {"ShinR": {"move": [0, 1, 0]}}})",
       "poses.a.ShinR: this would change a bone's length"},
      {R"("clips": {"A": {"keys": [{"frame": 0}, {"frame": 0}]}})",
       "clips.A.keys[1].frame: expected a whole"},
  };
  for (const auto& [source, message] : cases) {
    // The doubled braces come out as single ones, so the source reads "{", the leg, a comma, the
    // faulty fragment and "}".
    EXPECT_THAT([&] { BakeFile(fmt::format("{{{}, {}}}", kLeg, source)); },
                testing::ThrowsMessage<BakeError>(HasSubstr("a.model.json: " + message)));
  }
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
  // The volumes follow from the usual formulas: the capsule is a sphere of 4.19 and a cylinder of
  // 3.14, and the L-shaped outline is a square of 4 less a corner of 1.
  const std::pair<std::string, float> volumes[] = {
      {R"("shape": "box", "size": [1, 2, 3])", 6},
      {R"("shape": "sphere", "radius": 1, "sides": 48)", 4.19f},
      {R"("shape": "capsule", "radius": 1, "to": [1, 0, 0], "sides": 48)", 7.33f},
      {R"("shape": "cone", "radius": 1, "to": [0, -3, 0], "sides": 48)", 3.14f},
      {R"("shape": "torus", "radius": 2, "thickness": 0.5, "sides": 48, "rings": 32)", 9.87f},
      {R"("shape": "extrude", "depth": 1, "outline": [[0,0], [0,2], [1,2], [1,1], [2,1], [2,0], [1,0]])", 3},
      {R"("shape": "tube", "path": [[0,0,0], [0,2,0]], "radius": 1, "ends": "flat", "sides": 48)", 6.28f},
      {R"("blend": [{"shape": "sphere", "radius": 1}], "triangles": 1500)", 4.19f},
  };
  for (const auto& [shape, volume] : volumes) {
    // Placed away from the origin, where a hole or a flipped triangle would upset the sum. The
    // mirrored copy doubles the volume, and would count against it if it were inside out.
    const Model model = Bake(R"({"parts": [{"at": [5, 1, 2], "mirror": true, )" + shape + "}]}");
    const Triangles& triangles = model.nodes.at(0).surfaces.at(0);
    EXPECT_NEAR(Volume(triangles), 2 * volume, volume * 0.04f) << shape;
    for (size_t i = 0; i < triangles.size(); ++i) {
      // i - i % 3 is the first corner of the vertex's triangle: 6 for vertex 7. The stored normal
      // must lie on the same side as the one that follows from the winding.
      ASSERT_GT(dot(triangles[i].normal, FaceNormal(triangles, i - i % 3)), 0) << shape;
    }
  }
}

TEST_F(ModelTest, FragmentsTakeParametersAndCountAsInputs) {
  folder_.Write("post.inc.json", R"({"define": {"tall": 1,
      "post": {"defaults": {"wide": 1}, "shape": "box", "size": ["$wide", "=tall*2", 1]}}})");
  const Model model = Bake(R"({"include": ["post.inc.json"], "define": {"tall": 3},
      "parts": [{"use": "post", "with": {"wide": "=i+1"}, "repeat": {"count": 4}}]})");
  // The model's own `tall` of 3 wins over the fragment's 1, so the height is 3 * 2 = 6. `i` runs
  // from 0 to 3, which makes the widest of the four boxes 4.
  EXPECT_EQ(BoundsOf(model.nodes.at(0).surfaces.at(0)).Size(), vec3(4, 6, 1));
  EXPECT_EQ(model.DrawCallCount(), 1);
  // The source and the fragment it includes.
  EXPECT_EQ(inputs_, 2u);
}

TEST_F(ModelTest, ScatterKeepsOutOfAvoidedAreas) {
  const Model model = Bake(R"({"parts": [{"shape": "box", "size": 0.01,
      "scatter": {"count": 100, "area": [-5, -5, 5, 5], "avoid": [[-9, -1, 9, 1], [3, 3, 2]]}}]})");
  // A hundred boxes of 12 triangles: the avoided areas must not lower the count.
  EXPECT_EQ(model.TriangleCount(), 1200);
  for (const Vertex& vertex : model.nodes.at(0).surfaces.at(0)) {
    // Four numbers are the corners of a rectangle, here the strip up to 1 from the x axis, and
    // three are a circle, here of radius 2 around (3, 3). The limits are a little lower, because a
    // box reaches slightly beyond its own spot.
    ASSERT_GT(std::abs(vertex.position.z), 0.99f);
    ASSERT_GT(distance(vertex.position, vec3(3, 0, 3)), 1.98f);
  }
}

TEST_F(ModelTest, FilesAreRightHanded) {
  const std::string bytes =
      ReadFile(BakeFile(R"({"nodes": {"A": {"at": [1, 2, 3], "rotate": [0, 90, 0]}}})"));
  // In a GLB the JSON begins at byte 20, after a header of 12 bytes and a chunk header of 8.
  // Subtracting 19 from the place of the last brace gives a length that includes the brace.
  const auto node = nlohmann::json::parse(bytes.substr(20, bytes.rfind('}') - 19))["nodes"][0];
  EXPECT_EQ(node["translation"], nlohmann::json({-1, 2, 3}));
  // For a turn about y, the quotient y / w is the tangent of half the angle: 1 for 90 degrees, and
  // -1 once x is flipped. It is the same for a quaternion and its negative, which mean the same
  // turn.
  EXPECT_NEAR(node["rotation"][1].get<float>() / node["rotation"][3].get<float>(), -1, 1e-4);
}

TEST_F(ModelTest, APlantedFootStaysPutWhileTheHipsMove) {
  const Model model =
      Bake("{" + std::string(kLeg) + R"(, "clips": {"Dip": {"mirror": true, "ease": "spline", "keys": [
      {"frame": 0, "pose": {"Hips": {"move": [0, -0.1, 0]}, "legR": [0.3, 0, 0.2]}},
      {"frame": 30, "set": {"Hips": {"move": [0.1, -0.4, 0.1], "rotate": [10, 30, 0]}}, "event": "Hit"},
      {"frame": 40, "set": {"legR": [0.3, 0.3, 0.6]}}]}}})");
  const Clip& clip = model.clips.at(0);
  // Stops at frame 30, since the key at 40 lifts the foot. The key at 30 moves only the hips, so
  // the leg's target must hold until then.
  for (float frame = 0; frame <= 30; ++frame) {
    const auto places = model.Place(model.Sample(model, clip, frame / 60));
    // The clip is mirrored: the target set for the right leg at x 0.3 must be met by the left foot
    // at -0.3.
    EXPECT_LT(distance(vec3(places[model.Find("FootL")][3]), vec3(-0.3f, 0, 0.2f)), 1e-3f) << frame;
    EXPECT_GT(places[model.Find("ShinL")][3].z, 0.2f) << "the knee bends forwards";
  }
  EXPECT_EQ(clip.events.at(0).name, "Hit");
  // Frame 30 at 60 frames a second.
  EXPECT_FLOAT_EQ(clip.events.at(0).time, 0.5f);
}

TEST_F(ModelTest, AutomaticWeightsFollowTheNearestBonesOnEachSide) {
  const Model model = Bake("{" + std::string(kLeg) + R"(, "parts": [{"shape": "cylinder", "at": [0.1, 0, 0],
      "radius": 0.04, "rings": 4, "bone": ["ThighR", "ShinR"], "mirror": true}]})");
  for (const Vertex& vertex : model.nodes.back().surfaces.at(0)) {
    const std::string& joint = model.nodes[vertex.joints[0]].name;
    const bool atKnee = std::abs(vertex.position.y - 0.5f) < 0.01f;
    // At the knee, height 0.5, both bones are equally near and share the weight; the other rings
    // belong to one bone alone.
    ASSERT_NEAR(vertex.weights[0], atKnee ? 0.5f : 1, 0.01f);
    ASSERT_EQ(joint.back(), vertex.position.x > 0 ? 'R' : 'L');
    // At the knee either bone may be listed first, so its name is not tested there.
    ASSERT_TRUE(atKnee || joint.starts_with(vertex.position.y > 0.5f ? "Thigh" : "Shin"));
  }
}

TEST_F(ModelTest, EveryBakedModelIsValidGltf) {
  // The script's path is relative, as is that of the model below, so the test has to run from the
  // folder that contains tests/.
  std::string command = "node tests/peers/validate_gltf.js";
  // The quotes keep a path with blanks in one piece for the shell.
  for (const fs::path& file : BakedModels()) command += " '" + file.string() + "'";
  command += " '" + BakeFile(ReadFile("tests/bake/every_shape.model.json")).string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

/// The vertices that belong mostly to a joint whose name has "Foot" in it.
std::vector<Vertex> FeetOf(const Model& model) {
  std::vector<Vertex> feet;
  for (const Node& node : model.nodes) {
    for (const auto& [material, triangles] : node.surfaces) {
      std::ranges::copy_if(triangles, std::back_inserter(feet), [&](const Vertex& vertex) {
        return node.skinned && model.nodes[vertex.joints[0]].name.find("Foot") != std::string::npos;
      });
    }
  }
  return feet;
}

// Samples `clip` on the nodes of `body`; `owner` is the model whose nodes the clip's channels
// refer to, and may be another file. A failed assertion leaves only this function, so the caller
// goes on with the next clip.
void CheckClip(const Model& body, const Model& owner, const Clip& clip) {
  constexpr float kGive = 0.015f;
  const std::vector<Vertex> feet = FeetOf(body);
  for (float frame = 0; frame <= clip.Duration() * kFramesPerSecond; ++frame) {
    const auto pose = body.Sample(owner, clip, frame / kFramesPerSecond);
    for (int joint = 0; joint < body.jointCount; ++joint) {
      const Node& node = body.nodes[joint];
      // The root and the joints directly below it may travel; those further down must keep their
      // distance from their parent.
      if (node.parent <= 0) continue;
      ASSERT_NEAR(length(pose[joint].position), length(node.local.position), 1e-4f) << node.name;
      ASSERT_LT(distance(pose[joint].scale, vec3(1)), 1e-4f) << node.name;
    }
    const auto skin = SkinMatrices(body, pose);
    // Starts at ground level, so feet in the air pass, as does a body without any foot vertices.
    float lowest = 0;
    for (const Vertex& vertex : feet) lowest = std::min(lowest, Deform(vertex, skin).position.y);
    ASSERT_GT(lowest, -kGive) << "a foot sinks at frame " << frame;
  }
}

TEST(BakedClips, KeepBonesWholeAndFeetAboveTheGround) {
  // Everything is loaded first, because a file that holds only clips has to be matched with a body
  // from another file.
  std::map<fs::path, Model> models;
  for (const fs::path& file : BakedModels()) models[file] = ReadGlb(file);
  for (const auto& [file, owner] : models) {
    if (owner.clips.empty()) continue;
    // Clips in a file of their own are tried on the first body that has all their nodes.
    const auto body = std::ranges::find_if(models, [&](const auto& other) {
      // A file with triangles of its own is its own body.
      if (owner.TriangleCount() > 0) return other.first == file;
      return other.second.jointCount > 0 &&
             std::ranges::all_of(owner.clips[0].channels, [&](const Channel& channel) {
               return other.second.Find(owner.nodes[channel.node].name) >= 0;
             });
    });
    // Must hold before `body` is dereferenced below.
    ASSERT_NE(body, models.end()) << file << " moves no model";
    for (const Clip& clip : owner.clips) {
      SCOPED_TRACE(file.filename().string() + ": " + clip.name);
      CheckClip(body->second, owner, clip);
    }
  }
}

TEST(BakedFighter, HoldsTheKatanaInTheFist) {
  const Model hero = ReadGlb(BAKED_CONTENT_DIR "/models/fighters/hero_1.glb");
  const auto places = hero.Place(hero.RestPose());
  const mat4 katana = places.at(hero.Find("WeaponRight")) *
                      Transform{{-0.01f, 0.069f, 0.026f}, Euler({186.8f, -90, 90})}.Matrix();
  // Column 3 of a matrix is its position, so the grip and the hand must coincide to within a
  // thousandth.
  EXPECT_LT(distance(katana[3], places.at(hero.Find("HandR"))[3]), 1e-3f);
  // Column 1 is the katana's own y axis. A z above 0.999 keeps it within about 2.6 degrees of
  // straight ahead.
  EXPECT_GT(katana[1].z, 0.999f) << "the blade points ahead";
}

}  // namespace
}  // namespace edgewise::bake::model
