/*
 * Loads a scene with three renderers and checks what a lighting scenario does to them and to the
 * environment's lightmaps. A scenario is written as a file, read into the component with
 * LoadJsonData and installed with Load, in that order. The second test covers paths and files that
 * are refused.
 */
#include <gmock/gmock.h>

#include "core/lighting/change_lightmap.h"
#include "engine/scene/scene.h"
#include "platform/storage_error.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Lightmaps : public test::EngineTest {
 protected:
  void SetUp() override {
    // The tests read the component's messages back from the log, so logging has to be on before
    // the scene loads.
    log::SetEnabled(true);
    content.Write("scenes/Test.json",
                  R"([{"SceneEnvironment": {}, "ChangeLightmap": {"verbose": true}, "children": [
        {"name": "Floor", "MeshRenderer": {}}, {"name": "Wall", "MeshRenderer": {"isPartOfStaticBatch": true}},
        {"name": "Prop", "MeshRenderer": {}}]}])");
    Scene::Current().Load("Test");
  }
  static ChangeLightmap& Switch() { return *Scene::Find<ChangeLightmap>(); }
  static Renderer& Named(std::string_view name) { return *Switch().Object().Find(name)->Get<Renderer>(); }
};

TEST_F(Lightmaps, AScenarioFromAFileIsInstalledAsFarAsItGoes) {
  // The records are applied in order. Wall belongs to a static batch and is left alone, Prop loses
  // its shadows, and the empty record ends the pass. The last record would treat Floor as Prop was
  // treated, so Floor's shadows show that it was not reached.
  Switch().WriteJsonFile(ChangeLightmap::GetResourcesDirectory("LightMapData_1"), R"({
      "lightmaps": ["ground", "missing"], "lightmapsDir": ["ground"], "lightProbes": [{}], "rendererInfos": [
        {"renderer": "Floor", "lightmapIndex": 1, "lightmapOffsetScale": 0.5},
        {"renderer": "Wall", "lightmapIndex": 0, "lightmapOffsetScale": 0.5}, {"renderer": "Prop"}, {}, {"renderer": "Floor"}]})");
  EXPECT_TRUE(ChangeLightmap::CheckResourcesDirectoryExists("LightMapData_1"));
  Switch().LoadJsonData();
  Switch().Load("lightmaps/night");

  const std::vector<Lightmap>& maps = Environment::Current().lightmaps;
  // A texture that cannot be found keeps its place with an empty colour, so the indices in the
  // renderer records still fit.
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[0].color->Name(), "lightmaps/night/ground");
  EXPECT_FALSE(maps[0].direction || maps[1].color);
  EXPECT_EQ(Named("Floor").lightmapScaleOffset, Vec4(0.5f));
  EXPECT_EQ(Named("Wall").lightmapScaleOffset, Vec4(1, 1, 0, 0));
  EXPECT_FALSE(Named("Prop").castShadows);
  EXPECT_TRUE(Named("Floor").castShadows) << "the pass stops at the record without a renderer";
  for (const char* line :
       {"lightprobes", "Object Wall is part of static batch", "Error in ApplyRendererInfo:"})
    EXPECT_THAT(logged, Contains(HasSubstr(line)));

  // The direction texture was named in the file all along, but it is installed only when the mode
  // asks for it and the scenario is loaded again.
  Switch().lightingScenariosData.lightmapsMode = ChangeLightmap::LightmapsMode::CombinedDirectional;
  Switch().Load();
  EXPECT_TRUE(maps[0].direction);
}

TEST_F(Lightmaps, ScenarioFilesStayInTheDataFolderAndABadOneIsNotFatal) {
  EXPECT_THROW(ChangeLightmap::CreateResourcesDirectory("../../out"), platform::StorageError);
  EXPECT_THROW(Switch().WriteJsonFile(content.Path().string() + "/", "{}"), platform::StorageError);
  // No scenario was written in this test, so there is nothing to read.
  EXPECT_THROW(Switch().LoadJsonData(), platform::StorageError);
}

}  // namespace
}  // namespace edgewise
