/*
 * Puts a baked lighting scenario into the current environment: lightmaps, light probes and each
 * renderer's place in the maps. Load builds the whole list of maps first, then sets probes and
 * renderers, and hands the list over last. Refused probes and failing renderer records are logged
 * and do not stop the switch.
 */
#include "core/lighting/change_lightmap.h"

#include "core/helpers/list_ext.h"
#include "engine/scene/register.h"
#include "platform/log.h"

namespace edgewise {

EDGEWISE_COMPONENT(ChangeLightmap, SwitchTo, LoadLightProbes)

void ChangeLightmap::OnCreate() {
  if (loadOnCreate) Load();
}

void ChangeLightmap::Load(const std::string& folderName) {
  // The folder is kept, so a later Load() without a name uses it again.
  m_resourceFolder = folderName;
  Load();
}

void ChangeLightmap::Load() {
  const LightingScenarioData& scenario = lightingScenariosData;
  // Filled apart from the environment, so an exception while a map loads leaves the lighting in
  // use untouched.
  std::vector<Lightmap> entries(scenario.lightmaps.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i].color = LoadMap(scenario.lightmaps, i);
    if (scenario.lightmapsMode == LightmapsMode::NonDirectional) continue;
    entries[i].direction = LoadMap(scenario.lightmapsDir, i);
    entries[i].shadowMask = LoadMap(scenario.lightmapsShadow, i);
  }
  LoadLightProbes();
  ApplyRendererInfo(scenario.rendererInfos);
  Environment::Current().lightmaps = std::move(entries);
}

Asset<Texture> ChangeLightmap::LoadMap(const std::vector<std::string>& names, std::size_t index) const {
  // The colour maps set the count, and the other lists may be shorter: with 3 maps and 1
  // direction, entries 1 and 2 get no direction.
  if (index >= names.size()) return nullptr;
  const std::string name = m_resourceFolder + "/" + names[index];
  return Texture::Exists(name) ? LoadAsset<Texture>(name) : nullptr;
}

void ChangeLightmap::LoadLightProbes() const {
  if (!Environment::Current().SetLightProbes(
          ListExt::Map(lightingScenariosData.lightProbes, &SphericalHarmonics::coefficients)))
    log::Warning("Warning, error when trying to load lightprobes for scenario ");
}

void ChangeLightmap::ApplyRendererInfo(std::span<const RendererInfo> infos) const {
  try {
    for (const RendererInfo& info : infos) Apply(info);
  } catch (const std::exception& error) {
    log::Error("Error in ApplyRendererInfo:{}", TypeName(typeid(error)));
  }
}

void ChangeLightmap::Apply(const RendererInfo& info) const {
  Renderer& renderer = *info.renderer;
  if (info.lightmapIndex == -1) {
    renderer.castShadows = false;
    return;
  }
  renderer.lightmapIndex = info.lightmapIndex;
  // A renderer in a static batch takes the new map index but keeps its scale and offset.
  if (!renderer.isPartOfStaticBatch) {
    renderer.lightmapScaleOffset = info.lightmapOffsetScale;
  } else if (verbose) {
    log::Info("Object {} is part of static batch, skipping lightmap offset and scale.",
              renderer.Object().name);
  }
}

}  // namespace edgewise
