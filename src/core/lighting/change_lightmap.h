#pragma once

#include <span>

#include "engine/render/environment.h"
#include "engine/render/renderer.h"

namespace edgewise {

/// Swaps the scene's baked lighting, so that one place can have a day and a night. A scenario's maps are the
/// pictures of one folder below images/.
class ChangeLightmap final : public Component {
 public:
  enum class LightmapsMode { NonDirectional, CombinedDirectional };
  EDGEWISE_NESTED_ENUM(LightmapsMode, NonDirectional, CombinedDirectional)

  struct RendererInfo {
    Ref<Renderer> renderer;
    /// -1 for a renderer without a lightmap, which then casts no shadows.
    int lightmapIndex = -1;
    /// Its place in the lightmap: scale, then offset.
    Vec4 lightmapOffsetScale{1, 1, 0, 0};

    EDGEWISE_FIELDS(RendererInfo, (), renderer, lightmapIndex, lightmapOffsetScale)
  };

  struct SphericalHarmonics {
    LightProbe coefficients{};

    EDGEWISE_FIELDS(SphericalHarmonics, (), coefficients)
  };

  struct LightingScenarioData {
    std::vector<RendererInfo> rendererInfos;
    /// Names of pictures in the folder. The directions and shadow masks count only in the directional mode.
    std::vector<std::string> lightmaps, lightmapsDir, lightmapsShadow;
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
    /// One for each of the scene's probes.
    std::vector<SphericalHarmonics> lightProbes;

    EDGEWISE_FIELDS(LightingScenarioData, (), rendererInfos, lightmaps, lightmapsDir, lightmapsShadow,
                    lightmapsMode, lightProbes)
  };

  const std::string& resourceFolder() const { return m_resourceFolder; }
  /// Installs the scenario. A picture that is missing leaves its map empty.
  void Load();
  void Load(const std::string& folderName);
  /// The form of Load that content can call.
  void SwitchTo(const std::string& folderName) { Load(folderName); }
  void LoadLightProbes() const;
  /// Logs a record that fails, and leaves out those after it.
  void ApplyRendererInfo(std::span<const RendererInfo> infos) const;

  // Scenario files, for baking tools. They lie below the data folder: these throw StorageError for a path
  // that leads out of it.
  static std::string GetResourcesDirectory(const std::string& dir);
  static bool CheckResourcesDirectoryExists(const std::string& dir);
  static void CreateResourcesDirectory(const std::string& dir);
  void WriteJsonFile(const std::string& path, std::string_view json);
  /// "" when there is no such file.
  static std::string GetJsonFile(const std::string& f);
  /// Takes over the scenario in the current folder's file, which names renderers below this object's root.
  /// Throws StorageError when it is missing or bad.
  const LightingScenarioData& LoadJsonData();

  std::string jsonFileName = "mapconfig.txt";
  /// The scenario file that was written or read last.
  std::string absoluteName;
  LightingScenarioData lightingScenariosData;
  bool loadOnCreate = false;
  /// Logs the renderers that keep their place in the lightmap.
  bool verbose = false;

 private:
  void OnCreate() override;
  Asset<Texture> LoadMap(const std::vector<std::string>& names, std::size_t index) const;
  void Apply(const RendererInfo& info) const;

  std::string m_resourceFolder = "LightMapData_1";

  EDGEWISE_FIELDS(ChangeLightmap, (Component), jsonFileName, m_resourceFolder, lightingScenariosData,
                  loadOnCreate, verbose)
};

}  // namespace edgewise
