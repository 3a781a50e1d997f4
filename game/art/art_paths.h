#pragma once
// Resource paths of every sprite the game's art generators draw (RegisterGameArt). Tables name
// their own paths (weapon, costume, material, pet, enchant, mercenary icons, backgrounds); the
// builders below spell the same families for code that has an index instead of a record, and
// the constants name the interface, battle and effect art that scene data uses.
//
// Sizes are in pixels; interface sprites are drawn at 1 pixel per canvas unit (SetNativeSize
// gives the size below), and sprites with a border are meant to be sliced.
#include <array>
#include <string>
#include <string_view>

namespace game::ArtPaths {

// ---- Items (96 x 96 icons; world sprites 128 x 128, point up-right at 45 degrees)
constexpr int kWeaponCount = 65;       // levels 1 .. 65
constexpr int kCostumeCount = 16;      // hair and cloth 0 .. 15
constexpr int kMaterialCount = 8;      // 0 .. 7
constexpr int kPetCount = 15;          // 0 .. 14
constexpr int kStageBackgroundCount = 20;
std::string WeaponIcon(int level);     // "Weapon/Icon/Weapon_{level}"
std::string WeaponSprite(int level);   // "Weapon/Sprite/Weapon_{level}"
std::string HairIcon(int index);       // "Costume/Hair/Hair_{n}"
std::string ClothIcon(int index);      // "Costume/Cloth/Cloth_{n}"
std::string MaterialIcon(int index);   // "Material/Icon/Material_{n}"
std::string PetIcon(int index);        // "Pet/Icon/Pet_{n}"
// `kind` is an eEnchantLevelData member name of a shown kind, or "Reserved".
std::string EnchantIcon(std::string_view kind); // "Enchant/Icon/{kind}"

// ---- Portrait (dialog and my room). Every layer is kPortraitWidth x kPortraitHeight with a
// centred pivot. Body and face go at the same local position; both hair layers at that
// position raised by the dialog's hair offset (63, or 151 for hair 3): the hair art already
// allows for it, so the layers line up when stacked back hair, body, face, front hair.
constexpr int kPortraitWidth = 384;
constexpr int kPortraitHeight = 512;
std::string PortraitBody(int clothIndex);     // "Illust_Body/body_{n}"
std::string PortraitHairFront(int hairIndex); // "Illust_Hair/hair{n}_f"
std::string PortraitHairBack(int hairIndex);  // "Illust_Hair/hair{n}_b"
constexpr std::array<std::string_view, 5> kEmotionNames{"base", "angry", "sad", "shy", "smile"};
std::string PortraitFace(std::string_view emotion); // "Illust_Emotion/{emotion}"

// ---- Mercenaries (the twelve eMercenary names)
constexpr std::array<std::string_view, 12> kMercenaryNames{
    "Gladiator01", "Assassin01", "Archer01", "Wizard02",  "Gladiator02", "Assassin02",
    "Archer02",    "Wizard03",   "Gladiator03", "Assassin03", "Archer03", "Wizard01"};
std::string MercenaryIcon(std::string_view member);   // "Mercenary/Icon/{member}", 96 x 96
// Full figure facing right, 192 x 192, pivot at the feet (menu figure and battlefield).
std::string MercenarySprite(std::string_view member); // "Mercenary/Sprite/{member}"
// The same figure in its attack pose.
std::string MercenaryAttackSprite(std::string_view member); // "Mercenary/Attack/{member}"

// ---- Hero on the battlefield: three skeletal parts drawn under the engine's skeleton paths
// "Skeleton/{data}/{skin}/{animation}/{frame}" with the tables' skin names (Cloth_{n},
// Hair_{n}, Weapon_{level}). All three are 256 x 320 with the pivot at the feet, facing right,
// so the parts stack at one position (body, then hair, then weapon on top).
constexpr std::string_view kHeroBodyData = "Body";
constexpr std::string_view kHeroHairData = "Hair";
constexpr std::string_view kHeroWeaponData = "Weapon";
constexpr std::string_view kHeroIdle = "01. Idle";
constexpr std::string_view kHeroAttack = "05. Attack";
constexpr int kHeroIdleFrames = 8;
constexpr int kHeroAttackFrames = 6;
std::string HeroPart(std::string_view data, std::string_view skin, std::string_view animation, int frame);

// ---- Monsters. A template's name names its icon "Icon_Monster/{name}" (96 x 96) and its
// battlefield sprite "Monster/Sprite/{name}" (256 x 256, bosses 384 x 384, pivot at the feet,
// facing left). Name the templates after these names (e.g. "Monster/Slime_Green").
constexpr std::array<std::string_view, 3> kNormalGroup0{"Slime_Green", "Mushroom", "Bat"};
constexpr std::array<std::string_view, 3> kNormalGroup1{"Goblin", "Wolf", "Goblin_Archer"};
constexpr std::array<std::string_view, 3> kNormalGroup2{"Skeleton", "Ghost", "Zombie"};
constexpr std::array<std::string_view, 3> kNormalGroup3{"Golem_Rock", "Fire_Imp", "Lava_Slime"};
constexpr std::array<std::string_view, 4> kSubBosses{"Slime_King", "Orc_Chief", "Skeleton_Knight", "Golem_Iron"};
// Boss-scene order (fights 0-4 use entry 0, ...); the main scene's hundredth-stage bosses are 0-3.
constexpr std::array<std::string_view, 7> kBosses{"Boss_Treant", "Boss_OrcWarlord", "Boss_Lich", "Boss_Titan",
                                                  "Boss_Dragon", "Boss_Kraken", "Boss_DemonKing"};
std::string MonsterIcon(std::string_view name);   // "Icon_Monster/{name}"
std::string MonsterSprite(std::string_view name); // "Monster/Sprite/{name}"
// Each battlefield of a monster band dresses its monsters in a look of their own: look 0 is the
// monster as drawn, looks 1 .. kMonsterLooks - 1 shift its colours ("Monster/Sprite/{name}~{look}").
constexpr int kMonsterLooks = 5;
std::string MonsterLookSprite(std::string_view name, int look);
// The monster's white silhouette, laid over it for the hit flash ("Monster/Flash/{name}").
std::string MonsterFlashSprite(std::string_view name);

// ---- Currency and reward icons (96 x 96)
constexpr std::string_view kIconGold = "UI/Icon/Gold";
constexpr std::string_view kIconGem = "UI/Icon/Gem";
constexpr std::string_view kIconWeaponBox = "UI/Icon/WeaponBox";
constexpr std::string_view kIconWeaponBoxOpen = "UI/Icon/WeaponBoxOpen";
constexpr std::string_view kIconExp = "UI/Icon/Exp";
constexpr std::string_view kIconBuffGold = "UI/Icon/BuffGold";   // gold x2
constexpr std::string_view kIconBuffExp = "UI/Icon/BuffExp";     // exp x2
constexpr std::string_view kIconBuffSpeed = "UI/Icon/BuffSpeed"; // speed buff
constexpr std::string_view kIconLock = "UI/Icon/Lock";
constexpr std::string_view kIconStar = "UI/Icon/Star";
constexpr std::string_view kIconStarEmpty = "UI/Icon/StarEmpty";
constexpr std::string_view kIconCheck = "UI/Icon/Check";
constexpr std::string_view kIconNotice = "UI/Icon/Notice";       // red "!" dot (48 x 48)
constexpr std::string_view kIconSetting = "UI/Icon/Setting";
constexpr std::string_view kIconQuest = "UI/Icon/Quest";
constexpr std::string_view kIconMail = "UI/Icon/Mail";
constexpr std::string_view kIconBoss = "UI/Icon/Boss";           // boss fight button
constexpr std::string_view kIconPuzzle = "UI/Icon/Puzzle";       // puzzle scene button
constexpr std::string_view kIconShop = "UI/Icon/Shop";
constexpr std::string_view kIconGift = "UI/Icon/Gift";           // reward buttons
constexpr std::string_view kIconAd = "UI/Icon/Ad";               // "watch" reward
constexpr std::string_view kIconSpeed1 = "UI/Icon/Speed1";       // game speed x1 .. x3
constexpr std::string_view kIconSpeed2 = "UI/Icon/Speed2";
constexpr std::string_view kIconSpeed3 = "UI/Icon/Speed3";
constexpr std::string_view kIconMusicOn = "UI/Icon/MusicOn";
constexpr std::string_view kIconMusicOff = "UI/Icon/MusicOff";
constexpr std::string_view kIconSoundOn = "UI/Icon/SoundOn";
constexpr std::string_view kIconSoundOff = "UI/Icon/SoundOff";
constexpr std::string_view kIconCloud = "UI/Icon/Cloud";
constexpr std::string_view kIconCoupon = "UI/Icon/Coupon";
constexpr std::string_view kIconInfo = "UI/Icon/Info";
constexpr std::string_view kIconTrash = "UI/Icon/Trash";
constexpr std::string_view kIconArrowLeft = "UI/Icon/ArrowLeft";
constexpr std::string_view kIconArrowRight = "UI/Icon/ArrowRight";
constexpr std::string_view kIconPlus = "UI/Icon/Plus";
constexpr std::string_view kIconClock = "UI/Icon/Clock";
constexpr std::string_view kIconPuzzleDestroy = "UI/Icon/PuzzleDestroy"; // puzzle power-ups
constexpr std::string_view kIconPuzzleSwap = "UI/Icon/PuzzleSwap";
constexpr std::string_view kIconPuzzleScramble = "UI/Icon/PuzzleScramble";

// ---- Frames (sliced; the border is in the sprite)
constexpr std::string_view kPanel = "UI/Panel";                 // 128 x 128, light parchment panel
constexpr std::string_view kPanelDark = "UI/PanelDark";         // 128 x 128, dark blue menu panel
constexpr std::string_view kPopup = "UI/Popup";                 // 160 x 160, popup frame with gold rim
constexpr std::string_view kPopupTitle = "UI/PopupTitle";       // 256 x 72, ribbon for popup titles
constexpr std::string_view kDialogBox = "UI/DialogBox";         // 160 x 120, character speech box
constexpr std::string_view kNamePlate = "UI/NamePlate";         // 160 x 56, speaker name
constexpr std::string_view kSpeechBubble = "UI/SpeechBubble";   // 160 x 112, top-talk bubble (tail at bottom left)
constexpr std::string_view kToast = "UI/Toast";                 // 128 x 64, dark translucent pill
constexpr std::string_view kSlot = "UI/Slot";                   // 112 x 112, item slot (owned / available)
constexpr std::string_view kSlotLocked = "UI/SlotLocked";       // 112 x 112, item slot (not owned)
constexpr std::string_view kSlotSelect = "UI/SlotSelect";       // 112 x 112, selection ring over a slot
constexpr std::string_view kListRow = "UI/ListRow";             // 128 x 96, list row (mercenary, quest, shop)
constexpr std::string_view kTabOn = "UI/TabOn";                 // 160 x 72, selected tab
constexpr std::string_view kTabOff = "UI/TabOff";               // 160 x 72, unselected tab
constexpr std::string_view kShade = "UI/Shade";                 // 16 x 16 black 60 % (popup dimmer)
constexpr std::string_view kWhite = "UI/White";                 // 16 x 16 white (fades, flashes)

// ---- Buttons (sliced, 192 x 88)
constexpr std::string_view kButtonYellow = "UI/Button/Yellow";
constexpr std::string_view kButtonBlue = "UI/Button/Blue";
constexpr std::string_view kButtonGreen = "UI/Button/Green";
constexpr std::string_view kButtonRed = "UI/Button/Red";
constexpr std::string_view kButtonGrey = "UI/Button/Grey";      // disabled
constexpr std::string_view kButtonClose = "UI/Button/Close";    // 72 x 72 round red with a cross
constexpr std::string_view kButtonRound = "UI/Button/Round";    // 112 x 112 round blue, for side icons
constexpr std::string_view kToggleOn = "UI/Button/ToggleOn";    // 128 x 64 switch
constexpr std::string_view kToggleOff = "UI/Button/ToggleOff";

// ---- Bars (sliced, 256 x 32; fills drawn as horizontal Filled images over the back)
constexpr std::string_view kBarBack = "UI/Bar/Back";
constexpr std::string_view kBarHpFill = "UI/Bar/HpFill";        // red
constexpr std::string_view kBarHpSub = "UI/Bar/HpSub";          // trailing bar, pale orange
constexpr std::string_view kBarBossFill = "UI/Bar/BossFill";    // purple
constexpr std::string_view kBarTimeFill = "UI/Bar/TimeFill";    // boss clock, yellow
constexpr std::string_view kBarGaugeFill = "UI/Bar/GaugeFill";  // board charge, bingo, work room: green
constexpr std::string_view kBarExpFill = "UI/Bar/ExpFill";      // blue

// ---- Bottom menu: the bar (64 x 140, even along its length: stretch it), a tab back, its
// highlight, and one icon per eMenu member
constexpr std::string_view kMenuBar = "UI/Menu/Bar";
constexpr std::string_view kMenuTab = "UI/Menu/Tab";            // 136 x 124
constexpr std::string_view kMenuTabSelected = "UI/Menu/TabSelected";
constexpr std::array<std::string_view, 5> kMenuNames{"Weapon", "Enchant", "MyRoom", "Mercenary", "Shop"};
std::string MenuIcon(std::string_view menu); // "UI/Menu/Icon/{menu}", 96 x 96

// ---- Merge board
constexpr std::string_view kBoardBack = "UI/Board/Back";        // 160 x 160 frame behind the 5 x 5 cells (sliced)
constexpr std::string_view kBoardCell = "UI/Board/Cell";        // 120 x 120
constexpr std::string_view kBoardCellHighlight = "UI/Board/CellHighlight"; // drop target glow
constexpr std::string_view kBoardTrash = "UI/Board/Trash";      // 120 x 120 trash cell
constexpr std::string_view kBoardBuy = "UI/Board/Buy";          // 120 x 120 buy-weapon button face

// ---- Puzzle scene
constexpr std::string_view kPuzzleBoard = "Puzzle/Board";       // 160 x 160 (sliced)
constexpr std::string_view kPuzzleTile = "Puzzle/Tile";         // 128 x 128 white rounded tile (tinted by level)
constexpr std::string_view kPuzzleTileOutline = "Puzzle/TileOutline"; // 128 x 128 ring
constexpr std::string_view kPuzzleChain = "Puzzle/Chain";       // 32 x 32 dot of the chain line

// ---- Battlefield
constexpr std::string_view kShadow = "Battle/Shadow";           // 160 x 48 ellipse under figures
constexpr std::string_view kWitch = "Battle/Witch";             // 192 x 192 bonus witch on a broom
constexpr std::string_view kArrow = "Battle/Arrow";             // 96 x 24 archer arrow, pointing right
constexpr std::string_view kMagicBolt = "Battle/MagicBolt";     // 64 x 64 glowing orb
std::string StageBackground(int stage); // "Background/Stage_{k}" 1 .. 20, 720 x 720
constexpr std::string_view kBackgroundBoss = "Background/Boss";     // 720 x 720 boss arena
constexpr std::string_view kBackgroundPuzzle = "Background/Puzzle"; // 720 x 1280
constexpr std::string_view kBackgroundLogo = "Background/Logo";     // 720 x 1280 title screen
constexpr std::string_view kBackgroundMenu = "Background/Menu";     // 720 x 1280 behind menus
constexpr std::string_view kLogo = "UI/Logo";                       // 560 x 240 game title

// ---- Effects: frame sequences "Effect/{name}/{frame}" (frames 0 .. count - 1, 192 x 192).
struct EffectFamily {
    std::string_view name;
    int frames;
};
constexpr std::array<EffectFamily, 9> kEffects{{
    {"HitSpark", 5},   // hero projectile lands
    {"Slash", 5},      // gladiator hit
    {"Stab", 5},       // assassin hit
    {"Meteor", 6},     // wizard meteor
    {"Lightning", 5},  // wizard shock
    {"Frost", 5},      // third wizard
    {"MergeFlash", 6}, // two weapons merge
    {"LevelUp", 6},    // new weapon level, enchant and mercenary upgrades
    {"Smoke", 5},      // monster death puff
}};
std::string Effect(std::string_view name, int frame);
// Small particle sprites (32 x 32).
constexpr std::string_view kParticleStar = "Effect/Particle/Star";
constexpr std::string_view kParticleDot = "Effect/Particle/Dot";
constexpr std::string_view kParticleSpark = "Effect/Particle/Spark";

} // namespace game::ArtPaths
