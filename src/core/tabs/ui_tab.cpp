/*
 * Builds and runs a tab strip, pairing each label with a page. A click on a label's Button is
 * passed on through the label's onClick to UITab::OnTabClick, which swaps the selected label and
 * page. Tabs laid out in the scene are paired by child index in RearrangeLabels, while AddTab
 * links its own pair.
 */
#include "core/tabs/ui_tab.h"

#include "core/helpers/list_ext.h"
#include "core/helpers/object_extension.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"

namespace edgewise {
namespace {

// A child that already exists is returned as it is; anchor, pivot and position are set only on a
// new one.
UiRect& FindOrCreateRect(SceneObject& parent, const std::string& name, Anchor anchor, Vec2 pivot) {
  if (const Ref<SceneObject> found = parent.Find(name)) return UiRect::Of(*found);
  UiRect& rect = UiRect::Of(Scene::Create(name, parent));
  rect.SetAnchor(anchor);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition({0, 0});
  return rect;
}

}  // namespace

EDGEWISE_COMPONENT(UITabContent, Show)
EDGEWISE_COMPONENT(UITabLabel, SetText)
EDGEWISE_COMPONENT(UITab, RearrangeLabels)

void UITabLabel::OnCreate() {
  // Passes the label itself along, so that one UITab handler can serve every label.
  Get<Button>()->onClick.Add(this, [this] { onClick(*this); });
}

void UITabLabel::SetSelected(bool isSelected) {
  selected = isSelected;
  Object().SetLocalScale(Vec3(selected ? selectScale : normalScale, 1));
  Get<Image>()->color = selected ? selectedColor : normalColor;
  // Caption and background swap colours: by default a selected tab is white on blue, an unselected
  // one blue on white.
  if (label) label->color = selected ? normalColor : selectedColor;
}

void UITab::OnEnable() {
  // Must come first: it sets the containers read below and links the pages that SelectFirstTab
  // shows.
  RearrangeLabels();
  const bool hasTabs =
      LabelContainer->Object().ChildCount() > 0 && ContentContainer->Object().ChildCount() > 0;
  // A selection made earlier survives disabling and enabling.
  if (hasTabs && !SelectedLabel && !SelectedContent) SelectFirstTab();
}

void UITab::EnsureContainer() {
  LabelContainer = FindOrCreateRect(Object(), "Labels", Anchor::TopLeft, {0, 1});
  ContentContainer = FindOrCreateRect(Object(), "Contents", Anchor::Stretch, {0, 0});
}

void UITab::SelectFirstTab() {
  // OnTabClick hides only the previously selected page, so here all of them are hidden first.
  for (const Ref<SceneObject>& page : ObjectExtension::FindAllChildren(ContentContainer->Object()))
    page->SetActive(false);
  for (const Ref<UITabLabel>& tabLabel : TabLabels()) tabLabel->SetSelected(false);
  OnTabClick(*GetTabLabel(0));
}

void UITab::RearrangeLabels() {
  EnsureContainer();
  float x = 0;
  for (int index = 0; index < LabelContainer->Object().ChildCount(); ++index) {
    UiRect& rect = UiRect::Of(LabelContainer->Object().Child(index));
    rect.SetAnchoredPosition({x, 0});
    // Labels of widths 100 and 80 stand at 0 and 100, and a third would start at 180.
    x += rect.Width();

    const Ref<UITabLabel> tabLabel = GetTabLabel(index);
    if (!tabLabel || index >= ContentContainer->Object().ChildCount()) continue;
    if (!tabLabel->tabContent) tabLabel->tabContent = GetTabContent(index);
    // Runs on every enable and every AddTab, so a label that already has a handler gets no second
    // one.
    if (tabLabel->onClick.Count() == 0) tabLabel->onClick.Add(this, &UITab::OnTabClick);
  }
}

// A page that stays is not hidden on the way, which would interrupt whatever it is doing.
void UITab::OnTabClick(UITabLabel& tabLabel) {
  if (SelectedLabel) SelectedLabel->SetSelected(false);
  if (SelectedContent && SelectedContent != tabLabel.tabContent) SelectedContent->Show(false);
  SelectedLabel = tabLabel;
  SelectedContent = tabLabel.tabContent;
  tabLabel.SetSelected(true);
  // The label needs a page by now, from RearrangeLabels, AddTab or the scene.
  SelectedContent->Show(true);
}

int UITab::AddTab(std::string label, const std::any& content, bool selected) {
  EnsureContainer();
  UITabLabel& tabLabel = Instantiate(*labelTemplate, LabelContainer->Object());
  tabLabel.Object().name = label;
  tabLabel.SetText(std::move(label));
  tabLabel.SetSelected(selected);
  AddTabLabel(tabLabel);
  RearrangeLabels();

  UITabContent& page = Instantiate(*contentTemplate, ContentContainer->Object());
  page.SetContent(content);
  page.Show(selected);
  // Linked by hand, because RearrangeLabels ran before the page existed: with two tabs present,
  // the new label has index 2 and only two pages were there.
  tabLabel.tabContent = page;
  tabLabel.onClick.Assign(this, &UITab::OnTabClick);
  if (selected) {
    SelectedLabel = tabLabel;
    SelectedContent = page;
  }
  return LabelContainer->Object().ChildCount() - 1;
}

std::vector<Ref<UITabLabel>>& UITab::TabLabels() {
  EnsureContainer();
  // Gathered once and then kept; labels made later enter through AddTabLabel.
  if (!tabLabels) tabLabels = LabelContainer->Object().GetAllInChildren<UITabLabel>();
  return *tabLabels;
}

void UITab::AddTabLabel(UITabLabel& tabLabel) {
  // The first TabLabels() call may already have gathered the new label from the children, hence
  // the check.
  if (std::ranges::count(TabLabels(), Ref(tabLabel)) == 0) TabLabels().emplace_back(tabLabel);
}

Ref<UITabLabel> UITab::GetTabLabel(std::string_view name) {
  // Compares the label's own `name` field, not its object's name or its caption.
  return ArrayExt::Find(TabLabels(),
                        [&](const Ref<UITabLabel>& tabLabel) { return tabLabel && tabLabel->name == name; });
}

}  // namespace edgewise
