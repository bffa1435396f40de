/*
 * Builds three labels and two pages in a scene, then calls the labels' own click callbacks and
 * checks which page is active and which label is tinted.
 */
#include "core/tabs/ui_tab.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using Tabs = test::EngineTest;

Routine Linger() {
  // Far longer than the one frame stepped after the click, so the routine can't have finished by
  // itself when it is checked.
  co_await Seconds(10);
}

TEST_F(Tabs, LabelsLineUpAndOnlyThoseWithAPageAnswer) {
  content.Write("templates/tab.json", R"({"Image": {}, "Button": {}, "UITabLabel": {"selected": true}})");
  content.Write("scenes/Test.json", R"([{"Canvas": {}, "UITab": {}, "children": [
      {"name": "Labels", "children": [{"template": "tab"}, {"template": "tab", "UiRect": {"size": 150}}, {"template": "tab"}]},
      {"name": "Contents", "children": [{"UITabContent": {}}, {"UITabContent": {}}]}]}])");
  Scene::Current().Load("Test");
  UITab& tabs = *Scene::Find<UITab>();
  const auto expectOnly = [&](int chosen) {
    for (int i = 0; i < 2; ++i) EXPECT_EQ(tabs.GetTabContent(i)->Object().IsActive(), i == chosen);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs.GetTabLabel(i)->Get<Image>()->color != kWhite, i == chosen);
  };
  expectOnly(0);
  // The second label is 150 wide, so 250 leaves 100 for the default-sized labels on either side of
  // it.
  EXPECT_EQ(tabs.GetTabLabel(2)->Get<UiRect>()->AnchoredPosition(), Vec2(250, 0));
  // The second 1 repeats the selection and label 2 has no page, so after each of the three clicks
  // page 1 stays chosen.
  for (const int clicked : {1, 1, 2}) {
    tabs.GetTabLabel(clicked)->Get<Button>()->onClick();
    expectOnly(1);
  }

  // The page of the selected tab stays undisturbed when that tab is clicked again.
  const RoutineHandle busy = tabs.GetTabContent(1)->StartRoutine(Linger());
  tabs.GetTabLabel(1)->Get<Button>()->onClick();
  Step();
  EXPECT_TRUE(busy.IsRunning());
}

}  // namespace
}  // namespace edgewise
