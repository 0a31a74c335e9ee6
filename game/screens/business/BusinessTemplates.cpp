/*
 * Builds in code the object trees for the business screen, its cards, headers and manager rows,
 * and the business dialogs. Each BuildTemplate adds its component to the root, creates the
 * children and stores references to them in that component's fields, which the set-up methods fill
 * later. Alternatives such as the upgrade button and the lock are built on the same spot, and the
 * set-up code decides which one shows. Sizes shared between templates sit in the constants at the
 * top. Creation order matters, as later siblings are drawn over earlier ones.
 */
#include "engine/templates/Templates.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectMask.h"
#include "game/screens/business/AutomatePurchaseDialog.h"
#include "game/screens/business/BusinessCardItem.h"
#include "game/screens/business/BusinessDivider.h"
#include "game/screens/business/BusinessRelatedCharacterDialog.h"
#include "game/screens/business/BusinessScreen.h"
#include "game/screens/business/BusinessUpgradeDialog.h"
#include "game/screens/business/BuyUpgradeBusinessDialog.h"
#include "game/screens/business/NewBusinessDialog.h"
#include "game/screens/business/RelatedCharacterItemView.h"
#include "game/screens/character/GalleryBlocks.h"
#include "game/ui/UITemplates.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

// The width also sets the scroll list and the section headers, so changing it moves all three
// together. The children of a card have fixed positions and do not follow.
constexpr engine::Vector2 CardSize{1000, 330};
// The unscaled size of a head. Cards enlarge it by HeadScale when a head is shown, manager rows by
// 2 in their template.
constexpr engine::Vector2 HeadSize{48, 48};
constexpr engine::Color InkColor{0.16f, 0.16f, 0.2f, 1.0f};
constexpr engine::Color PlaceholderColor{0.75f, 0.72f, 0.66f, 1.0f};

// The position is the middle of the box, so the text starts at x minus half the width: the card's
// name at 20 with width 560 starts at -260. Changing a width alone therefore shifts the start of
// the text; move x by half the difference to keep it.
engine::Ref<engine::Text> LeftLabel(engine::SceneObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size,
                                    float fontSize) {
  engine::Ref<engine::Text> label = ViewBuilder::Label(parent, name, position, size, fontSize, InkColor);
  label->alignment = engine::TextAnchor::MiddleLeft;
  return label;
}

// A manager's slot: the placeholder square with the head above it.
void ManagerSlot(engine::SceneObject& card, const char* name, engine::Vector2 position, engine::Ref<engine::Image>& head,
                 engine::Ref<engine::SceneObject>& placeholder) {
  engine::Ref<engine::Image> empty = ViewBuilder::Picture(card, std::string(name) + "Empty", position, {80, 80}, PlaceholderColor);
  // Kept as an object rather than an image, as the card does no more than switch it on and off.
  placeholder = engine::Ref<engine::SceneObject>(&empty->sceneObject());
  head = ViewBuilder::Picture(card, name, position, HeadSize, engine::Color::white());
}

}  // namespace

// Has to run before the gallery is filled, since the cards, headers and rows are instantiated by
// these paths. The dialogs built further down are not registered here.
void BusinessScreen::RegisterTemplates() {
  engine::Templates::Register(UITemplates::BusinessScreenPath, &BusinessScreen::BuildTemplate);
  engine::Templates::Register(BusinessCardItem::TemplatePath, &BusinessCardItem::BuildTemplate);
  engine::Templates::Register(BusinessDivider::TemplatePath, &BusinessDivider::BuildTemplate);
  engine::Templates::Register(RelatedCharacterItemView::TemplatePath, &RelatedCharacterItemView::BuildTemplate);
}

void BusinessScreen::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<BusinessScreen> screen = root.AddComponent<BusinessScreen>();
  GalleryBlocks::ScreenFrame(root, "BUSINESSES", screen->_titleCountText, screen->_closeBtn);
  const GalleryBlocks::List list = GalleryBlocks::ScrollList(root, CardSize.x);
  engine::Ref<engine::VerticalLayoutGroup> layout = list.content->AddComponent<engine::VerticalLayoutGroup>();
  // With the padding, a header of 90 and two cards of 330 come to 90 + 660 + 2 x 16 + 2 x 16 = 814
  // units.
  layout->spacing = 16;
  layout->paddingTop = layout->paddingBottom = 16;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  // Lets the content grow with its cards, so the scrollable length follows their number.
  list.content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  // PopulateItems does nothing without this parent, and ScrollToBusiness needs the scroll view set
  // next to it.
  screen->_listParent = list.content;
  screen->_scrollView = list.autoScroll;
  // The frame made the button before the list existed, so the list would cover it; moving it to
  // the end puts it back on top.
  engine::Transform::Of(screen->_closeBtn->sceneObject())->SetAsLastSibling();
}

void BusinessDivider::BuildTemplate(engine::SceneObject& root) {
  // The bar is 80 high in a box of 90, which leaves 5 units free above and below it besides the
  // list's own spacing.
  engine::RectTransform::Of(root)->sizeDelta = {CardSize.x, 90};
  engine::Ref<BusinessDivider> divider = root.AddComponent<BusinessDivider>();
  ViewBuilder::Picture(root, "Background", {0, 0}, {CardSize.x, 80}, GalleryBlocks::BarBackColor);
  divider->_titleText = ViewBuilder::Label(root, "Title", {0, 0}, {CardSize.x - 40, 80}, 48, engine::Color::white());
}

void BusinessCardItem::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = CardSize;
  engine::Ref<BusinessCardItem> card = root.AddComponent<BusinessCardItem>();
  ViewBuilder::Picture(root, "Background", {0, 0}, CardSize, GalleryBlocks::CardColor);
  // The colour is provisional: Setup replaces it from the skin when there is one. The icon of 180
  // on this square of 200 leaves a rim of 10.
  card->_businessIconBgImage = ViewBuilder::Picture(root, "IconBackground", {-390, 20}, {200, 200}, PlaceholderColor);
  card->_businessIcon = GalleryBlocks::BusinessIconBlock(root, "BusinessIcon", {-390, 20}, 180);
  card->_cardLevel = ViewBuilder::Label(root, "Level", {-390, -120}, {200, 60}, 40, InkColor);
  card->_name = LeftLabel(root, "Name", {20, 120}, {560, 64}, 46);
  card->_cashIconImage = ViewBuilder::Picture(root, "CashIcon", {-230, 50}, {50, 50}, engine::Color::white());
  card->_cashPerSec = LeftLabel(root, "CashPerSec", {-20, 50}, {360, 56}, 38);
  card->_cashPerRound = LeftLabel(root, "CashPerRound", {-110, -10}, {250, 56}, 34);
  card->_timePerRound = LeftLabel(root, "TimePerRound", {130, -10}, {180, 56}, 34);
  // Slots of 80 centred at 330 and 430 leave a gap of 20 between the two managers.
  ManagerSlot(root, "Character1", {330, 90}, card->_character1, card->_character1Empty);
  ManagerSlot(root, "Character2", {430, 90}, card->_character2, card->_character2Empty);
  card->_viewAllBtn = ViewBuilder::TextButton(root, "ViewAllBtn", {380, -10}, {180, 70}, GalleryBlocks::BarBackColor, "VIEW");
  card->_upgradeBtn = ViewBuilder::Button(root, "UpgradeBtn", {70, -110}, {600, 100}, ViewBuilder::ConfirmColor);
  card->_upgradeCost = ViewBuilder::Label(card->_upgradeBtn->sceneObject(), "Cost", {0, 0}, {580, 96}, 38, engine::Color::white());
  // Covers exactly the rectangle of the upgrade button. The locked and unlocked views switch the
  // two in opposite directions, so a change of place or size has to be made to both.
  engine::Ref<engine::Image> lock = ViewBuilder::Picture(root, "Locked", {70, -110}, {600, 100}, GalleryBlocks::LockColor);
  ViewBuilder::Label(lock->sceneObject(), "Label", {0, 0}, {580, 96}, 44, engine::Color::white(), "LOCKED");
  card->_lockedBtn = engine::Ref<engine::SceneObject>(&lock->sceneObject());
  // Hidden until Setup chooses a view, so a fresh card starts out looking unlocked.
  card->_lockedBtn->SetActive(false);
}

void BusinessUpgradeDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<BusinessUpgradeDialog> dialog = ViewBuilder::Dialog<BusinessUpgradeDialog>(root, DialogID_BusinessUpgradeDialog);
  constexpr engine::Vector2 size{880, 860};
  // The remaining widgets are children of the panel, so their positions count from its middle and
  // not from the root's.
  engine::Ref<engine::SceneObject> panel = ViewBuilder::Panel(root, size, "RENOVATE");
  dialog->CloseBtn = GalleryBlocks::CloseCorner(*panel, size);
  dialog->_businessIcon = ViewBuilder::Picture(*panel, "BusinessIcon", {0, 180}, {200, 200}, engine::Color::white());
  // Icons that are not square keep their proportions inside the 200-unit box instead of being
  // stretched.
  dialog->_businessIcon->preserveAspect = true;
  dialog->_levelUpText = ViewBuilder::Label(*panel, "LevelUp", {0, 20}, {760, 70}, 46, InkColor);
  dialog->_upgradeChangeText = ViewBuilder::Label(*panel, "UpgradeChange", {0, -80}, {760, 80}, 46, InkColor);
  // At -200 and 200 with a width of 320, the two buttons leave 80 units between them.
  dialog->CancelBtn = ViewBuilder::TextButton(*panel, "CancelBtn", {-200, -280}, {320, 130}, ViewBuilder::CloseColor, "Cancel");
  dialog->ConfirmBtn = ViewBuilder::TextButton(*panel, "ConfirmBtn", {200, -280}, {320, 130}, ViewBuilder::ConfirmColor, "Do It!");
}

void BuyUpgradeBusinessDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<BuyUpgradeBusinessDialog> dialog = ViewBuilder::Dialog<BuyUpgradeBusinessDialog>(root, DialogID_BuyUpgradeBusinessDialog);
  constexpr engine::Vector2 size{880, 1000};
  engine::Ref<engine::SceneObject> panel = ViewBuilder::Panel(root, size, "NOT ENOUGH");
  dialog->CloseBtn = GalleryBlocks::CloseCorner(*panel, size);
  dialog->_businessIcon = ViewBuilder::Picture(*panel, "BusinessIcon", {0, 250}, {200, 200}, engine::Color::white());
  dialog->_businessIcon->preserveAspect = true;
  dialog->_levelUpText = ViewBuilder::Label(*panel, "LevelUp", {0, 90}, {760, 70}, 46, InkColor);
  dialog->_upgradeChangeText = ViewBuilder::Label(*panel, "UpgradeChange", {0, 10}, {760, 70}, 44, InkColor);
  dialog->_missingCostText = ViewBuilder::Label(*panel, "MissingCost", {0, -80}, {760, 70}, 44, InkColor);
  ViewBuilder::Label(*panel, "Hint", {0, -160}, {760, 60}, 34, InkColor, "Buy what is missing with gold coins?");
  dialog->CancelBtn = ViewBuilder::TextButton(*panel, "CancelBtn", {-200, -350}, {320, 130}, ViewBuilder::CloseColor, "Cancel");
  // A plain button without a caption, because its text is the coin price, held by a label of its
  // own that is filled later.
  dialog->ConfirmBtn = ViewBuilder::Button(*panel, "ConfirmBtn", {200, -350}, {320, 130}, ViewBuilder::ConfirmColor);
  dialog->_coinCostText = ViewBuilder::Label(dialog->ConfirmBtn->sceneObject(), "CoinCost", {0, 0}, {300, 120}, 48, engine::Color::white());
}

void RelatedCharacterItemView::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->sizeDelta = {780, 120};
  engine::Ref<RelatedCharacterItemView> view = root.AddComponent<RelatedCharacterItemView>();
  // The background is 8 units lower than the row, so neighbouring rows stay apart by that much on
  // top of the list's spacing of 12.
  ViewBuilder::Picture(root, "Background", {0, 0}, {780, 112}, GalleryBlocks::CardColor);
  view->_characterHead = ViewBuilder::Picture(root, "Head", {-320, 0}, HeadSize, engine::Color::white());
  // Doubles the head to 96 units, which leaves 8 above and below it within the background of 112.
  engine::Transform::Of(view->_characterHead->sceneObject())->SetLocalScale({2, 2, 1});
  view->_nameText = LeftLabel(root, "Name", {40, 25}, {560, 50}, 34);
  view->_bonusTypeImage = ViewBuilder::Picture(root, "BonusType", {-220, -25}, {44, 44}, engine::Color::white());
  view->_bonusTypeFitter = view->_bonusTypeImage->sceneObject().AddComponent<engine::AspectRatioFitter>();
  view->_bonusDetailText = LeftLabel(root, "BonusDetail", {60, -25}, {520, 50}, 34);
}

void BusinessRelatedCharacterDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<BusinessRelatedCharacterDialog> dialog =
      ViewBuilder::Dialog<BusinessRelatedCharacterDialog>(root, DialogID_BusinessRelatedCharacterDialog);
  constexpr engine::Vector2 size{900, 1300};
  // The heading starts empty and its label is handed back through the last argument, because Setup
  // writes the business's name there.
  engine::Ref<engine::SceneObject> panel = ViewBuilder::Panel(root, size, "", &dialog->_titleText);
  dialog->_closeBtn = GalleryBlocks::CloseCorner(*panel, size);
  dialog->_cashPerSecText = ViewBuilder::Label(*panel, "CashPerSec", {0, 460}, {760, 60}, 40, InkColor);
  dialog->_cashPerRoundText = ViewBuilder::Label(*panel, "CashPerRound", {-180, 390}, {360, 60}, 36, InkColor);
  dialog->_timePerRoundText = ViewBuilder::Label(*panel, "TimePerRound", {180, 390}, {360, 60}, 36, InkColor);
  ViewBuilder::Label(*panel, "Managers", {0, 310}, {760, 60}, 40, InkColor, "MANAGERS");
  // A fixed area with no fitter or scrolling: a row takes 120 plus 12 of spacing, so six rows need
  // 6 x 120 + 5 x 12 = 780 of the 900 units.
  engine::Ref<engine::SceneObject> rows = ViewBuilder::Child(*panel, "Rows", {0, -180}, {800, 900});
  engine::Ref<engine::VerticalLayoutGroup> layout = rows->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 12;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  dialog->_rowParent = rows;
}

void AutomatePurchaseDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<AutomatePurchaseDialog> dialog = ViewBuilder::Dialog<AutomatePurchaseDialog>(root, DialogID_AutomatePurchaseDialog);
  constexpr engine::Vector2 size{860, 1000};
  engine::Ref<engine::SceneObject> panel = ViewBuilder::Panel(root, size, "AUTOMATE");
  dialog->CloseBtn = GalleryBlocks::CloseCorner(*panel, size);
  dialog->_characterImageBackground = ViewBuilder::Picture(*panel, "CharacterBackground", {0, 190}, {360, 360}, GalleryBlocks::BarBackColor);
  // An empty node that carries the enlargement: the picture of 48 by 64 appears as 192 by 256
  // inside the frame of 360. The picture's own transform stays free of the factor 4, so StepUp can
  // pass it on with ImageScale.
  engine::Ref<engine::SceneObject> figure = ViewBuilder::Child(dialog->_characterImageBackground->sceneObject(), "Figure", {0, -20}, {0, 0});
  engine::Transform::Of(*figure)->SetLocalScale({4, 4, 1});
  dialog->_characterImage = ViewBuilder::Picture(*figure, "CharacterImage", {0, 0}, {48, 64}, engine::Color::white());
  dialog->_requirementText = ViewBuilder::Label(*panel, "Requirement", {0, -40}, {760, 70}, 44, InkColor);
  // Shares its place with the next label. StepUp shows this one while the level is short and the
  // other once it is reached.
  dialog->_levelMissing = engine::Ref<engine::SceneObject>(
      &ViewBuilder::Label(*panel, "LevelMissing", {0, -120}, {760, 60}, 36, ViewBuilder::CloseColor, "Level the manager up first")->sceneObject());
  dialog->_levelReached = engine::Ref<engine::SceneObject>(
      &ViewBuilder::Label(*panel, "LevelReached", {0, -120}, {760, 60}, 36, InkColor, "The manager collects for you")->sceneObject());
  // This button and the two jump buttons overlap completely, and StepUp leaves one of them
  // visible. Before that call all three are active.
  dialog->BuyBtn = ViewBuilder::Button(*panel, "BuyBtn", {0, -300}, {440, 140}, ViewBuilder::ConfirmColor);
  dialog->_cashRequirementText = ViewBuilder::Label(dialog->BuyBtn->sceneObject(), "Cash", {0, 0}, {420, 130}, 48, engine::Color::white());
  dialog->JumpToUpgradeBtn = ViewBuilder::TextButton(*panel, "JumpToUpgradeBtn", {0, -300}, {440, 140}, ViewBuilder::ConfirmColor, "Upgrade");
  dialog->JumpToUnlockBtn = ViewBuilder::TextButton(*panel, "JumpToUnlockBtn", {0, -300}, {440, 140}, ViewBuilder::ConfirmColor, "Find in Store");
}

void NewBusinessDialog::BuildTemplate(engine::SceneObject& root) {
  engine::Ref<NewBusinessDialog> dialog = ViewBuilder::Dialog<NewBusinessDialog>(root, DialogID_NewBusinssDialog);
  constexpr engine::Vector2 size{820, 900};
  engine::Ref<engine::SceneObject> panel = ViewBuilder::Panel(root, size, "NEW BUSINESS!");
  engine::Ref<engine::Image> frame = ViewBuilder::Picture(*panel, "IconFrame", {0, 120}, {300, 300}, GalleryBlocks::BarBackColor);
  // Clips the children to the frame, so the light strip disappears at its edges when it is moved
  // across the icon.
  frame->sceneObject().AddComponent<engine::RectMask>();
  dialog->_businessIcon = ViewBuilder::Picture(frame->sceneObject(), "BusinessIcon", {0, 0}, {260, 260}, engine::Color::white());
  dialog->_businessIcon->preserveAspect = true;
  // Created after the icon and half transparent, so the strip lies over the picture and lets it
  // show through. Its height of 300 matches the frame.
  dialog->_flowLight = ViewBuilder::Picture(frame->sceneObject(), "FlowLight", {0, 0}, {40, 300}, engine::Color::white().WithAlpha(0.5f));
  dialog->_businessNameText = ViewBuilder::Label(*panel, "BusinessName", {0, -100}, {740, 80}, 52, InkColor);
  dialog->_okBtn = ViewBuilder::TextButton(*panel, "OkBtn", {0, -300}, {360, 130}, ViewBuilder::ConfirmColor, "OK");
}

}  // namespace game
