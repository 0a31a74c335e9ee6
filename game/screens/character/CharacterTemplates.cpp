/*
 * Builds in code the object trees for the gallery screen, its card and the character dialogs, and
 * stores the parts in the component fields that the classes fill or switch later.
 * RegisterTemplates ties three of the builders to paths, so that Templates::Instantiate can create
 * them by name. Small helpers build the blocks of the card and the enlarged figure. Creation order
 * matters, since later siblings lie above earlier ones. Texts that depend on a character are
 * created without a caption and written by the owning class.
 */
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/character/BuyCharacterUpgradeDialog.h"
#include "game/screens/character/CharacterCardItem.h"
#include "game/screens/character/CharacterScreen.h"
#include "game/screens/character/CharacterUpgradeDialog.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/screens/character/NewCharacterDialog.h"
#include "game/screens/character/NotInMapUpgradeResultDialog.h"
#include "game/ui/UITemplates.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

// Shared by the card's root, its shadows, both state objects and the grid's cells, so a change
// here resizes them together. Children with fixed positions and sizes, such as the info and
// progress bars, do not follow.
constexpr engine::Vector2 CardSize{320, 430};
constexpr engine::Vector2 CellSpacing{14, 14};
constexpr engine::Color NameColor{0.16f, 0.16f, 0.2f, 1.0f};
constexpr engine::Color LightColor{1, 1, 1, 1};
// The character pictures are drawn small; the cards and dialogs show them enlarged.
constexpr float FigureScale = 4.0f;

// Returns the inner picture, not the wrapper. The scale sits on the wrapper, so a scale later set
// on the picture multiplies with it instead of replacing it: 48 by 64 shows as 192 by 256 at a
// picture scale of 1.
engine::Ref<engine::Image> Figure(engine::SceneObject& parent, engine::Vector2 position) {
  engine::Ref<engine::SceneObject> figure = ViewBuilder::Child(parent, "Figure", position, {0, 0});
  engine::Transform::Of(*figure)->SetLocalScale({FigureScale, FigureScale, 1});
  return ViewBuilder::Picture(*figure, "CharacterImage", {0, 0}, {48, 64}, engine::Color::white());
}

// The bar is a child of the unlocked view, so it disappears with that view. The card keeps the
// CharacterInfoBar component, through which the rarity and business parts are reached.
void InfoBar(engine::SceneObject& parent, CharacterCardItem& card) {
  engine::Ref<engine::SceneObject> bar = ViewBuilder::Child(parent, "InfoBar", {0, 170}, {300, 70});
  engine::Ref<CharacterInfoBar> info = bar->AddComponent<CharacterInfoBar>();
  info->_rarityBackground = ViewBuilder::Picture(*bar, "RarityBackground", {-40, 0}, {210, 56}, GalleryBlocks::BarBackColor);
  info->_rarityText = ViewBuilder::Label(*bar, "Rarity", {-40, 0}, {200, 56}, 34, engine::Color::white());
  info->_businessIcon = GalleryBlocks::BusinessIconBlock(*bar, "BusinessIcon", {110, 0}, 70);
  card._infoBar = info;
}

// Mirrors the info bar at the lower end of the card, at -170 against 170. The count label has the
// bar's position and size and is created after it, so the number lies on top of the fill.
void ProgressBlock(engine::SceneObject& parent, CharacterCardItem& card) {
  engine::Ref<engine::SceneObject> object = ViewBuilder::Child(parent, "ProgressBar", {0, -170}, {300, 70});
  engine::Ref<CharacterProgressBar> progress = object->AddComponent<CharacterProgressBar>();
  ViewBuilder::Picture(*object, "LevelBackground", {-100, 0}, {100, 56}, GalleryBlocks::BarBackColor);
  progress->_levelText = ViewBuilder::Label(*object, "Level", {-100, 0}, {100, 60}, 32, engine::Color::white());
  progress->_cardProgress = GalleryBlocks::Bar(*object, "Cards", {50, 0}, {190, 50});
  progress->_numProgressText = ViewBuilder::Label(*object, "Count", {50, 0}, {190, 50}, 30, engine::Color::white());
  engine::Ref<engine::Text> up = ViewBuilder::Label(*object, "UpgradeIndicator", {130, 40}, {60, 40}, 28, GalleryBlocks::BarFillColor, "UP");
  // The field takes the label's scene object rather than its Text, so the whole indicator can be
  // switched on and off.
  progress->_upgradeIndicator = engine::Ref<engine::SceneObject>(&up->sceneObject());
  card._characterProgressBar = progress;
}

// Has the card's full size and is shifted by 8 units on both axes, so just a narrow strip along
// two sides stays uncovered by the background.
engine::Ref<engine::SceneObject> Shadow(engine::SceneObject& root, const char* name) {
  engine::Ref<engine::Image> shadow = ViewBuilder::Picture(root, name, {8, -8}, CardSize, GalleryBlocks::ShadowColor);
  return engine::Ref<engine::SceneObject>(&shadow->sceneObject());
}

}  // namespace

// Lays out both forms of the card side by side under one root, so changing between unlocked and
// locked is a matter of activating objects and needs no rebuild. The tree starts in the unlocked
// form.
void CharacterCardItem::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = CardSize;
  engine::Ref<CharacterCardItem> card = root.AddComponent<CharacterCardItem>();
  // The shadows are created before the background because siblings made later cover earlier ones.
  card->_unlockShadow = Shadow(root, "UnlockShadow");
  card->_lockShadow = Shadow(root, "LockShadow");
  card->_cardBackground = ViewBuilder::Picture(root, "Background", {0, 0}, CardSize, GalleryBlocks::CardColor);
  // On the card itself, so a tap on any of its pictures reaches it.
  card->_unlockClickArea = root.AddComponent<UIButtonPro>();
  // The button component is on the root while its graphic is the Background child, which both
  // forms of the card share.
  card->_unlockClickArea->_graphicImage = card->_cardBackground;

  engine::Ref<engine::SceneObject> unlocked = ViewBuilder::Child(root, "Unlock", {0, 0}, CardSize);
  card->_unlockState = unlocked;
  card->_innerLightImage = ViewBuilder::Picture(*unlocked, "InnerLight", {0, 20}, {280, 250}, LightColor);
  card->_characterIconImage = Figure(*unlocked, {0, -10});
  card->_nameText = ViewBuilder::Label(*unlocked, "Name", {0, -110}, {300, 50}, 32, NameColor);
  InfoBar(*unlocked, *card);
  ProgressBlock(*unlocked, *card);
  engine::Ref<engine::Text> marker = ViewBuilder::Label(*unlocked, "new", {-110, 110}, {90, 50}, 30, ViewBuilder::CloseColor, "NEW");
  card->_newMarker = engine::Ref<engine::SceneObject>(&marker->sceneObject());
  // Off by default, since the marker belongs to the idle form; a gallery card starts without it.
  card->_newMarker->SetActive(false);

  engine::Ref<engine::SceneObject> locked = ViewBuilder::Child(root, "Lock", {0, 0}, CardSize);
  card->_lockState = locked;
  // Leaves a border of 10 units on each side: 320 by 430 becomes 300 by 410 about the same centre.
  ViewBuilder::Picture(*locked, "Cover", {0, 0}, {CardSize.x - 20, CardSize.y - 20}, GalleryBlocks::LockColor);
  engine::Ref<engine::Text> lockLabel = ViewBuilder::Label(*locked, "LockRoot", {0, 0}, {280, 80}, 44, engine::Color::white(), "LOCKED");
  card->_lockRoot = engine::Ref<engine::SceneObject>(&lockLabel->sceneObject());
  // LockRoot and SeasonRoot have the same centre and are both active in the template, so the code
  // that fills the locked view has to leave just one of them visible.
  engine::Ref<engine::SceneObject> season = ViewBuilder::Child(*locked, "SeasonRoot", {0, 0}, {280, 200});
  ViewBuilder::Label(*season, "Caption", {0, 50}, {280, 60}, 34, engine::Color::white(), "CHAPTER");
  card->_seasonText = ViewBuilder::Label(*season, "Season", {0, -30}, {200, 100}, 80, engine::Color::white());
  card->_seasonRoot = season;
  // Hiding Lock does not hide its shadow, because the shadow is a child of the root. The two have
  // to be switched together, here and wherever the state changes.
  locked->SetActive(false);
  card->_lockShadow->SetActive(false);
}

// Must run before the gallery is populated or the upgrade dialog is set up: PopulateItems
// instantiates the card by its path, and CharacterUpgradeDialog::Setup does the same with the row.
void CharacterScreen::RegisterTemplates() {
  engine::Templates::Register(UITemplates::CharacterScreenPath, &CharacterScreen::BuildTemplate);
  engine::Templates::Register(CharacterCardItem::TemplatePath, &CharacterCardItem::BuildTemplate);
  engine::Templates::Register(CharacterUpgradeDialog::RowTemplatePath, &CharacterUpgradeDialog::BuildRowTemplate);
}

void CharacterScreen::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<CharacterScreen> screen = root.AddComponent<CharacterScreen>();
  // Sets _titleCountText and _closeBtn through its arguments; the close button is needed again at
  // the end of this method.
  GalleryBlocks::ScreenFrame(root, "CHARACTERS", screen->_titleCountText, screen->_closeBtn);
  // Three cells and the two gaps between them: 3 * 320 + 2 * 14 = 988.
  const float width = Columns * CardSize.x + (Columns - 1) * CellSpacing.x;
  const GalleryBlocks::List list = GalleryBlocks::ScrollList(root, width);
  // The cards' parent has to be the object that carries the grid component added below, because
  // PopulateItems creates the cards under it and OrderView then lays them out through _grid.
  screen->_cardParent = list.content;
  screen->_scrollView = list.autoScroll;
  // The grid places its cells about its centre.
  engine::RectTransform::Of(*list.content)->pivot = {0.5f, 0.5f};
  engine::Ref<MiniGridLayoutGroup> grid = list.content->AddComponent<MiniGridLayoutGroup>();
  grid->m_CellSize = CardSize;
  grid->m_Spacing = CellSpacing;
  // The same constant that OrderView divides by. If the two differed, the row and column given to
  // a card would not match the grid's own columns.
  grid->m_ConstraintCount = Columns;
  grid->_padding.top = grid->_padding.bottom = 10;
  screen->_grid = grid;
  // The back button stays above the list.
  engine::Transform::Of(screen->_closeBtn->sceneObject())->SetAsLastSibling();
}

// Serves two callers: Templates instantiates it for the extra bonus rows, and BuildTemplate calls
// it directly for the first row. Both find the text with GetComponentInChildren, so a second Text
// placed ahead of the label would receive the bonus instead.
void CharacterUpgradeDialog::BuildRowTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = {700, 70};
  ViewBuilder::Picture(root, "Background", {0, 0}, {700, 66}, GalleryBlocks::CardColor);
  ViewBuilder::Label(root, "Label", {0, 0}, {680, 66}, 40, NameColor);
}

void CharacterUpgradeDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<CharacterUpgradeDialog> dialog = ViewBuilder::Dialog<CharacterUpgradeDialog>(root, DialogID_CharacterUpgradeDialog);
  constexpr engine::Vector2 size{920, 1360};
  // Panel sets _nameText through its last argument, so the panel's heading becomes the place where
  // Setup writes the character's name.
  engine::Ref<engine::SceneObject> panel = ViewBuilder::Panel(root, size, "", &dialog->_nameText);
  dialog->_contentBackground = panel->GetComponent<engine::Image>();
  dialog->_closeBtn = GalleryBlocks::CloseCorner(*panel, size);
  dialog->_rarityText = ViewBuilder::Label(*panel, "Rarity", {0, 500}, {400, 60}, 44, NameColor);
  dialog->_displayBackground = ViewBuilder::Picture(*panel, "DisplayBackground", {-170, 220}, {420, 440}, GalleryBlocks::BarBackColor);
  // A child of the display background, so the figure moves and hides with it. At 256 units high
  // when enlarged, it fits inside the 440 of the background.
  dialog->_characterImage = Figure(dialog->_displayBackground->sceneObject(), {0, -20});
  dialog->_levelText = ViewBuilder::Label(*panel, "Level", {220, 360}, {300, 70}, 48, NameColor);
  dialog->_targetBusinessIcon = GalleryBlocks::BusinessIconBlock(*panel, "TargetBusiness", {220, 220}, 150);
  dialog->_cardProgress = GalleryBlocks::Bar(*panel, "CardProgress", {220, 80}, {300, 60});
  // Same position and size as the progress bar and created after it, which puts the count on top
  // of the bar.
  dialog->_cardCountText = ViewBuilder::Label(*panel, "CardCount", {220, 80}, {300, 60}, 36, engine::Color::white());

  engine::Ref<engine::SceneObject> detail = ViewBuilder::Child(*panel, "Detail", {0, -180}, {720, 380});
  // Stacks the rows from the top, so Setup can add rows to _detailRoot without giving them
  // positions. Four rows of 70 with three gaps of 12 take 316 of the 380 units; a fifth would need
  // 398.
  engine::Ref<engine::VerticalLayoutGroup> layout = detail->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 12;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  dialog->_detailRoot = detail;
  // This row is part of the template and comes first in the stack. Setup writes the next level's
  // bonus into it and appends the remaining bonuses below.
  engine::Ref<engine::SceneObject> firstRow = ViewBuilder::Child(*detail, "UpgradeInfo", {0, 0}, {700, 70});
  BuildRowTemplate(*firstRow);
  // Has to follow BuildRowTemplate, which creates the label found here.
  dialog->_upgradeInfoText = firstRow->GetComponentInChildren<engine::Text>();

  dialog->_confirmBtn = ViewBuilder::Button(*panel, "ConfirmBtn", {0, -540}, {620, 150}, ViewBuilder::ConfirmColor);
  // A child of the button, so the cost moves with it. The button gets no fixed caption because
  // Setup writes the cost and the call to action as one text.
  dialog->_costText = ViewBuilder::Label(dialog->_confirmBtn->sceneObject(), "Cost", {0, 0}, {600, 140}, 44, engine::Color::white());
}

// The title and hint are fixed, while the level, the missing cost and the coin price get their
// texts later. That is why Cancel is a TextButton with a caption and Confirm a plain button with a
// label of its own.
void BuyCharacterUpgradeDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<BuyCharacterUpgradeDialog> dialog = ViewBuilder::Dialog<BuyCharacterUpgradeDialog>(root, DialogID_BuyCharacterUpgradeDialog);
  constexpr engine::Vector2 size{880, 900};
  engine::Ref<engine::SceneObject> panel = ViewBuilder::Panel(root, size, "NOT ENOUGH");
  dialog->_contentBackground = panel->GetComponent<engine::Image>();
  dialog->CloseBtn = GalleryBlocks::CloseCorner(*panel, size);
  dialog->_characterHeadImage = ViewBuilder::Picture(*panel, "Head", {0, 230}, {48, 48}, engine::Color::white());
  // Shows the 48 unit head at 144. Unlike in Figure, the scale is on the picture itself, so code
  // that sets this object's scale replaces the enlargement.
  engine::Transform::Of(dialog->_characterHeadImage->sceneObject())->SetLocalScale({3, 3, 1});
  dialog->_levelUpText = ViewBuilder::Label(*panel, "LevelUp", {0, 80}, {760, 70}, 44, NameColor);
  dialog->_missingCostText = ViewBuilder::Label(*panel, "MissingCost", {0, -20}, {760, 70}, 44, NameColor);
  ViewBuilder::Label(*panel, "Hint", {0, -110}, {760, 60}, 34, NameColor, "Buy what is missing with gold coins?");
  dialog->CancelBtn = ViewBuilder::TextButton(*panel, "CancelBtn", {-200, -300}, {320, 130}, ViewBuilder::CloseColor, "Cancel");
  dialog->ConfirmBtn = ViewBuilder::Button(*panel, "ConfirmBtn", {200, -300}, {320, 130}, ViewBuilder::ConfirmColor);
  dialog->_coinCostText = ViewBuilder::Label(dialog->ConfirmBtn->sceneObject(), "CoinCost", {0, 0}, {300, 120}, 48, engine::Color::white());
}

void NewCharacterDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<NewCharacterDialog> dialog = ViewBuilder::Dialog<NewCharacterDialog>(root, DialogID_NewCharacterDialog);
  constexpr engine::Vector2 size{880, 1200};
  engine::Ref<engine::SceneObject> panel = ViewBuilder::Panel(root, size, "NEW MANAGER!");
  dialog->_contentBackground = panel->GetComponent<engine::Image>();
  dialog->_closeBtn = GalleryBlocks::CloseCorner(*panel, size);
  // Created before the display background so that it lies behind it. Both are centred at height
  // 190, and 520 against 460 leaves 30 units above and below.
  dialog->_background = ViewBuilder::Picture(*panel, "Background", {0, 190}, {780, 520}, GalleryBlocks::CardColor);
  dialog->_displayBackground = ViewBuilder::Picture(*panel, "DisplayBackground", {-150, 190}, {400, 460}, GalleryBlocks::BarBackColor);
  dialog->_characterImage = Figure(dialog->_displayBackground->sceneObject(), {0, -20});
  dialog->_businessIcon = GalleryBlocks::BusinessIconBlock(*panel, "BusinessIcon", {240, 260}, 150);
  dialog->_rarityText = ViewBuilder::Label(*panel, "Rarity", {240, 120}, {300, 60}, 44, NameColor);
  dialog->_nameText = ViewBuilder::Label(*panel, "Name", {0, -140}, {800, 70}, 50, NameColor);
  dialog->_upgradeInfoImage = ViewBuilder::Picture(*panel, "UpgradeInfo", {0, -250}, {700, 90}, GalleryBlocks::CardColor);
  // A child of the info image, so hiding the image hides the effect text as well.
  dialog->_effectText = ViewBuilder::Label(dialog->_upgradeInfoImage->sceneObject(), "Effect", {0, 0}, {680, 86}, 46, NameColor);
  dialog->_confirmBtn = ViewBuilder::TextButton(*panel, "ConfirmBtn", {0, -460}, {380, 130}, ViewBuilder::ConfirmColor, "OK");
}

void NotInMapUpgradeResultDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<NotInMapUpgradeResultDialog> dialog =
      ViewBuilder::Dialog<NotInMapUpgradeResultDialog>(root, DialogID_NotInMapUpgradeResultDialog);
  constexpr engine::Vector2 size{860, 900};
  engine::Ref<engine::SceneObject> panel = ViewBuilder::Panel(root, size, "UPGRADED!");
  dialog->_closeBtn = GalleryBlocks::CloseCorner(*panel, size);
  // Spans -110 to 110 across, while the character block added below spans -340 to -180, so the two
  // do not overlap.
  dialog->_businessIcon = ViewBuilder::Picture(*panel, "BusinessIcon", {0, 200}, {220, 220}, engine::Color::white());
  // The frame is square; an icon of another shape keeps its proportions instead of being stretched
  // to fill it.
  dialog->_businessIcon->preserveAspect = true;
  dialog->_businessNameText = ViewBuilder::Label(*panel, "BusinessName", {0, 40}, {760, 70}, 48, NameColor);
  dialog->_upgradeText = ViewBuilder::Label(*panel, "Upgrade", {0, -70}, {760, 90}, 60, NameColor);
  engine::Ref<engine::Text> stars = ViewBuilder::Label(*panel, "StarEffect", {0, -160}, {500, 70}, 48, GalleryBlocks::BarFillColor, "* * *");
  dialog->_starEffect = engine::Ref<engine::SceneObject>(&stars->sceneObject());
  // Starts hidden, and the field holds the whole object so that it can be activated later.
  dialog->_starEffect->SetActive(false);
  engine::Ref<engine::SceneObject> characterRoot = ViewBuilder::Child(*panel, "Character", {-260, 200}, {160, 160});
  dialog->_characterHeadImage = ViewBuilder::Picture(*characterRoot, "Head", {0, 0}, {48, 48}, engine::Color::white());
  engine::Transform::Of(dialog->_characterHeadImage->sceneObject())->SetLocalScale({3, 3, 1});
  // The dialog keeps the wrapper as well as the head picture, so the character block can be
  // switched as one object. Its 160 units leave room for the head's 144.
  dialog->_characterRoot = characterRoot;
  dialog->_confirmBtn = ViewBuilder::TextButton(*panel, "ConfirmBtn", {0, -330}, {360, 130}, ViewBuilder::ConfirmColor, "OK");
}

}  // namespace game
