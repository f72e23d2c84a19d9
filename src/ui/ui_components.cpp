/*
 * Passes the UI component types to the TypeRegistry in one run of Add calls, with no state and no
 * branching. The types go in as template arguments, so their headers are included above.
 */
#include "ui/ui_components.h"

#include "engine/scene/type_registry.h"
#include "ui/boards/medal_board.h"
#include "ui/boards/results_board.h"
#include "ui/credits/credits_roll.h"
#include "ui/gallery/gallery_item.h"
#include "ui/gallery/gallery_menu.h"
#include "ui/gallery/gallery_unlocker.h"
#include "ui/gallery/video_gallery_menu.h"
#include "ui/gallery/video_popup.h"
#include "ui/helpers/carousel_selector.h"
#include "ui/helpers/json_text_columns.h"
#include "ui/helpers/option_row.h"
#include "ui/helpers/page_switcher.h"
#include "ui/helpers/scroll_to_selected.h"
#include "ui/helpers/selection_helpers.h"
#include "ui/helpers/sprite_widget.h"
#include "ui/hud/countdown_bar.h"
#include "ui/hud/hud_controller.h"
#include "ui/hud/npc_indicators.h"
#include "ui/music/jukebox_menu.h"
#include "ui/music/jukebox_track_button.h"
#include "ui/music/music_player_panel.h"
#include "ui/results/level_results.h"
#include "ui/results/result_row.h"
#include "ui/settings/settings_menu.h"
#include "ui/shop/item_sprite_set.h"
#include "ui/shop/shop_item.h"
#include "ui/shop/shop_menu.h"
#include "ui/skins/chosen_item_appearance.h"
#include "ui/skins/chosen_item_event_switch.h"
#include "ui/skins/unlockable_selector.h"
#include "ui/title/level_select_list.h"
#include "ui/title/title_menu.h"
#include "ui/touch/joysticks.h"
#include "ui/touch/touch_controls_overlay.h"
#include "ui/upgrades/item_upgrade_panel.h"
#include "ui/wardrobe/customization_menu.h"
#include "ui/wardrobe/option_carousel.h"
#include "ui/wardrobe/prefab_spawner.h"

namespace hedgelight {

// A new UI component needs both its include and a place in one of these calls. The registry is
// used only during the call, and no reference to it is kept.
void RegisterUiComponents(TypeRegistry& types) {
  types.Add<ResultsBoard, ResultsBoardRow, MedalBoard, MedalCover>();
  types.Add<TitleMenu, LevelSelectList, CreditsRoll>();
  types.Add<HudController, CountdownBar, NpcIndicators>();
  types.Add<LevelResults, ResultRow>();
  types.Add<TouchControlsOverlay>();
  // OnScreenJoystick, the type by which the overlay refers to its stick, is not itself in the
  // list; these four are.
  types.Add<StaticJoystick, PopupJoystick, DragFollowJoystick, ModeSwitchJoystick>();
  types.Add<CarouselSelector, PageSwitcher, ScrollToSelected, JsonTextColumns>();
  types.Add<SelectableAutoEnable, SelectedButtonInvoker>();
  types.Add<SettingsMenu, OptionRow>();
  types.Add<GalleryItem, GalleryMenu, GalleryUnlocker, VideoPopup>();
  types.Add<VideoGalleryEntry, VideoGalleryMenu>();
  types.Add<JukeboxMenu, JukeboxTrackButton, MusicPlayerPanel, SpriteWidget>();
  // The panel also refers to ChargeAbility, which comes from the gameplay headers and is not added
  // here.
  types.Add<ItemUpgradePanel>();
  types.Add<ShopMenu, ShopItem, ItemSpriteSet>();
  // The menu has required fields for its carousels and its spawner, so a wardrobe scene needs all
  // three types.
  types.Add<CustomizationMenu, OptionCarousel, PrefabSpawner>();
  types.Add<UnlockableSelector, ChosenItemEventSwitch, ChosenItemAppearance>();
}

}  // namespace hedgelight
