// Registers the adventure's components with the engine.
#include "adventure/AdventureRegistry.h"

#include "adventure/battle/BattlePanel.h"
#include "adventure/battle/BattleingPanel.h"
#include "adventure/battle/CombatFighters.h"
#include "adventure/battle/CombatMgr.h"
#include "adventure/battle/Combat_AwardAnimat.h"
#include "adventure/battle/Combat_AwardPanel.h"
#include "adventure/battle/Combat_Bag.h"
#include "adventure/battle/Combat_BattleStartAnimae.h"
#include "adventure/battle/RunMap.h"
#include "adventure/magicians/ChoseGemPanel.h"
#include "adventure/magicians/WizardGuidePanel.h"
#include "adventure/maps/ChangeTrainPanel.h"
#include "adventure/maps/ChooseLevelPanel.h"
#include "adventure/maps/MagicianTowerItemPanel.h"
#include "adventure/maps/MagicianTowerPanel.h"
#include "adventure/maps/MateItem.h"
#include "adventure/monsters/SceneEventMgr.h"
#include "adventure/monsters/SceneEventsPanel.h"
#include "adventure/monsters/ZeriviziActors.h"
#include "adventure/tower/ChanegeResult.h"
#include "adventure/tower/RankTowerItem.h"
#include "adventure/tower/RankTowerPanel.h"
#include "adventure/tower/RankingListPanel.h"
#include "adventure/tower/RankingReceivePanel.h"
#include "adventure/tower/RenamePanel.h"
#include "adventure/tower/RewardListPanel.h"
#include "adventure/tower/TowerShowPanel.h"
#include "adventure/tower/TowerUnlock.h"
#include "adventure/tower/TowerUpTimeDown.h"
#include "engine/scene/ComponentRegistry.h"

namespace adventure {

// Ties each component type to a text name in the engine's registry. The compiler checks the type
// but not the text, so a misspelt or outdated name still builds. In every call the text equals the
// class name; when renaming a class, decide on both together. Including a new component's header
// is not enough: it also needs its own call here.
void RegisterComponents() {
    using engine::ComponentRegistry;
    // The calls follow the feature folders: maps first, then battle, magicians, monsters and
    // tower. No call uses a result from an earlier one.
    ComponentRegistry::Register<MagicianTowerPanel>("MagicianTowerPanel");
    ComponentRegistry::Register<MagicianTowerItemPanel>("MagicianTowerItemPanel");
    ComponentRegistry::Register<ChooseLevelPanel>("ChooseLevelPanel");
    ComponentRegistry::Register<MateItem>("MateItem");
    // This type has no header of its own name in the include list; its declaration comes in
    // through one of the other headers. The same holds for several helper types below, such as
    // Combat_BagTab and GemTipsPanel, so removing an include that looks unrelated can break a call
    // here.
    ComponentRegistry::Register<TrainMagicianItem>("TrainMagicianItem");
    ComponentRegistry::Register<ChangeTrainPanel>("ChangeTrainPanel");
    ComponentRegistry::Register<BattlePanel>("BattlePanel");
    // The unusual spelling is the same in the type, the header and the text. Correcting only the
    // text would still build but register the class under a different name.
    ComponentRegistry::Register<BattleingPanel>("BattleingPanel");
    ComponentRegistry::Register<Combat_Player>("Combat_Player");
    ComponentRegistry::Register<Combat_Monster>("Combat_Monster");
    ComponentRegistry::Register<Combat_SkillEff>("Combat_SkillEff");
    ComponentRegistry::Register<Combat_AwardPanel>("Combat_AwardPanel");
    ComponentRegistry::Register<Combat_AwardAnimat>("Combat_AwardAnimat");
    ComponentRegistry::Register<Combat_Bag>("Combat_Bag");
    ComponentRegistry::Register<Combat_BagTab>("Combat_BagTab");
    ComponentRegistry::Register<Combat_BattleStartAnimae>("Combat_BattleStartAnimae");
    ComponentRegistry::Register<RunMap>("RunMap");
    ComponentRegistry::Register<CombatMgr>("CombatMgr");
    ComponentRegistry::Register<WizardGuidePanel>("WizardGuidePanel");
    ComponentRegistry::Register<ChoseGemPanel>("ChoseGemPanel");
    ComponentRegistry::Register<GemTipsPanel>("GemTipsPanel");
    // From here to Specialrole_2 are the types of the monsters folder; the actors among them share
    // a header instead of having one each.
    ComponentRegistry::Register<SceneEventMgr>("SceneEventMgr");
    ComponentRegistry::Register<SceneEventsPanel>("SceneEventsPanel");
    ComponentRegistry::Register<GetZeriviziID>("GetZeriviziID");
    ComponentRegistry::Register<ZeriviziAction>("ZeriviziAction");
    ComponentRegistry::Register<FlowerAction>("FlowerAction");
    ComponentRegistry::Register<Specialrole_2>("Specialrole_2");
    ComponentRegistry::Register<TowerUnlock>("TowerUnlock");
    // The tower benchmark opens this panel by type through UIMgr::ShowPanel, not by the text given
    // here.
    ComponentRegistry::Register<RankTowerPanel>("RankTowerPanel");
    ComponentRegistry::Register<RankTowerItem>("RankTowerItem");
    ComponentRegistry::Register<ChanegeResult>("ChanegeResult");
    ComponentRegistry::Register<TowerShowPanel>("TowerShowPanel");
    ComponentRegistry::Register<RankingReceivePanel>("RankingReceivePanel");
    ComponentRegistry::Register<TowerUpTimeDown>("TowerUpTimeDown");
    ComponentRegistry::Register<RankingListPanel>("RankingListPanel");
    // A list's row type is registered separately from its panel, as with RankingListItem here and
    // RewardListItem below; registering the panel does not cover its rows.
    ComponentRegistry::Register<RankingListItem>("RankingListItem");
    ComponentRegistry::Register<RewardListPanel>("RewardListPanel");
    ComponentRegistry::Register<RewardListItem>("RewardListItem");
    ComponentRegistry::Register<RenamePanel>("RenamePanel");
}

}  // namespace adventure
