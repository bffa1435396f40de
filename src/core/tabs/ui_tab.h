#pragma once

#include <any>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace edgewise {

/// One page of a UITab. A page that shows data derives from this and fills itself in SetContent.
class UITabContent : public Component {
 public:
  virtual void SetContent(const std::any& /*content*/) {}
  void Show(bool show) { Object().SetActive(show); }

  EDGEWISE_FIELDS(UITabContent, (Component))
};

/// One label of a UITab, beside a Button and an Image.
class UITabLabel final : public Component {
 public:
  bool Selected() const { return selected; }
  void SetSelected(bool isSelected);
  void SetText(std::string caption) { label->SetText(std::move(caption)); }

  std::string name;
  Ref<Text> label;
  /// When left out, the page that has the same place among its siblings.
  Ref<UITabContent> tabContent;
  /// The background's colours; the caption wears the other one.
  Color normalColor = kWhite, selectedColor{0, 0, 1, 1};
  Vec2 normalScale{1}, selectScale{1};
  Signal<UITabLabel&> onClick;

 private:
  void OnCreate() override;
  void OnEnable() override { SetSelected(selected); }

  bool selected = false;

  EDGEWISE_FIELDS(UITabLabel, (Component), name, label, tabContent, normalColor, selectedColor, normalScale,
                  selectScale, selected)
};

/// A row of labels in the child "Labels", each of which shows its page in the child "Contents". It starts on
/// the first tab.
class UITab final : public Component {
 public:
  void OnTabClick(UITabLabel& tabLabel);
  /// Makes a tab from the two templates, and returns its index. Adding one as selected does not put the tab
  /// that was selected away.
  int AddTab(std::string label, const std::any& content, bool selected);
  void AddTabLabel(UITabLabel& tabLabel);
  /// Empty when there is none of that name.
  Ref<UITabLabel> GetTabLabel(std::string_view name);
  Ref<UITabLabel> GetTabLabel(int index) { return LabelContainer->Object().Child(index).Get<UITabLabel>(); }
  Ref<UITabContent> GetTabContent(int index) const {
    return ContentContainer->Object().Child(index).Get<UITabContent>();
  }
  /// Sets the labels side by side, and makes those that have a page answer clicks.
  void RearrangeLabels();

  Ref<UITabLabel> labelTemplate;
  Ref<UITabContent> contentTemplate;
  Ref<UITabContent> SelectedContent;
  Ref<UITabLabel> SelectedLabel;
  Ref<UiRect> LabelContainer, ContentContainer;

 private:
  void OnEnable() override;
  void EnsureContainer();
  void SelectFirstTab();
  std::vector<Ref<UITabLabel>>& TabLabels();

  std::optional<std::vector<Ref<UITabLabel>>> tabLabels;

  EDGEWISE_FIELDS(UITab, (Component), labelTemplate, contentTemplate)
};

}  // namespace edgewise
