#pragma once

#include "core/lists/ui_shop.h"

namespace edgewise {

/// A shop entry that can be chosen, owned or not. The select button's own image shows its state.
class UISelectableShopItem : public UIShopItem {
 public:
  void UpdateUI() override;
  virtual void SetSelected(bool selected);

  Ref<Button> selectButton;
  Asset<Texture> normalSprite, ownedSprite, selectedSprite;
  bool Selected = false;
  Signal<UIShopItem&> onSelectClick;

 protected:
  void OnCreate() override;

 private:
  void ShowSelection();

  EDGEWISE_FIELDS(UISelectableShopItem, (UIShopItem), selectButton, normalSprite, ownedSprite, selectedSprite)
};

/// A shop in which one entry is chosen. Whenever it is enabled it puts what is owned first, and the cheap
/// before the dear. The buy button of an owned item chooses it, and charges nothing.
class UISelectableShop : public UIShop {
 public:
  using UIShop::OnBuyItem;
  /// Chooses the entry afresh, also when it is chosen already.
  void OnBuyItem(UISelectableShopItem& entry);
  void OnSelectClicked(UIShopItem& entry);
  virtual void OnViewWillShow() {}
  virtual void OnViewWillHide() {}
  /// False when that entry is the chosen one already.
  virtual bool OnItemSelected(Ref<UISelectableShopItem> entry);

  Ref<UISelectableShopItem> SelectedItem;
  Signal<Ref<UISelectableShopItem>> onItemSelected;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void BuyOrSelect(UIShopItem& entry, int amount);

  EDGEWISE_FIELDS(UISelectableShop, (UIShop))
};

}  // namespace edgewise
