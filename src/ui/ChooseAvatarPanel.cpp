// Filling the avatar chooser, selecting an entry and confirming the choice.
#include "ui/ChooseAvatarPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "save/PlayerDataMgr.h"
#include "tables/LanguageMgr.h"
#include "tables/TableFamilies.h"
#include "ui/HomePagePanel.h"
#include "ui/MusicMgr.h"
#include "ui/UIMgr.h"

namespace ui {

namespace {

// Returns the save record of an avatar and adds a fresh one when the id has none yet, so avatars
// new to the table need no set-up. The result is null only while no player data is loaded.
save::ChooseAvatarSave* Record(int id) {
    save::PlayerData* d = save::PlayerDataMgr::g_playerData.get();
    if (!d) return nullptr;
    auto [it, added] = d->chooseAvatarSaveDic.try_emplace(id, save::ChooseAvatarSave(id));
    return &it->second;
}

// Searches the whole subtree under the component, so a widget may sit at any depth. The result is
// null when either the child or the component T on it is missing, which is why callers test each
// widget before use.
template <typename T>
T* Find(const engine::Component& c, std::string_view name) {
    engine::Transform* t = c.transform().FindDeep(name);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}
engine::GameObject* FindObj(const engine::Component& c, std::string_view name) {
    engine::Transform* t = c.transform().FindDeep(name);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

void AvatarItem::Awake() {
    Icon = Find<engine::Image>(*this, "Icon");
    UnlockIcon = Find<engine::Image>(*this, "UnlockIcon");
    New_Obj = FindObj(*this, "New_Obj");
    unlock_obj = FindObj(*this, "unlock_obj");
    choose_obj = FindObj(*this, "choose_obj");
    choose_Btn = Find<engine::Button>(*this, "choose_Btn");
    // A panel that is already set is kept; the parent search is only the fallback.
    if (!chooseAvatarPanel) chooseAvatarPanel = gameObject().GetComponentInParent<ChooseAvatarPanel>();
}

void AvatarItem::Start() {
    if (choose_Btn) choose_Btn->onClick.AddListener([this] { ChooseThisAvatar(); });
}

// Fills the entry from a zero-based table row. Without a row the entry stays as it was; without
// player data it stops after taking the id.
void AvatarItem::OnBegain(int rowIndex) {
    const ChooseAvatar_Property* row = ChooseAvatar_DataBase::GetPropertyByIndex(rowIndex);
    if (!row) return;
    SetActive(choose_obj, false);
    avatarID = row->ID;
    save::ChooseAvatarSave* record = Record(row->ID);
    if (!record) return;
    // Despite its name, unlock_obj is the marker of an avatar that is still locked.
    SetActive(unlock_obj, !record->isUnlock);
    // The school head's drawn portrait, named as the table names it.
    if (engine::Image* target = record->isUnlock ? Icon : UnlockIcon; target && row->IconName)
        target->SetIcon(*row->IconName);
    // The badge takes the flag before the next line clears it, so a new avatar shows its badge for
    // this opening and not at the next fill.
    SetActive(New_Obj, record->isNew);
    record->isNew = false;
    // Record returned a pointer above, so g_playerData is known to be set here.
    isChoose = save::PlayerDataMgr::g_playerData->avatarId == row->ID;
    // Preselecting the saved avatar takes the same path as a tap, so it also fills the description
    // and plays the click sound.
    if (isChoose) ChooseThisAvatar();
}

void AvatarItem::CancelHeadChoose() {
    SetActive(choose_obj, false);
    isChoose = false;
}

// Marks the entry and shows its text as a preview. The saved avatarId changes only in Confirm.
void AvatarItem::ChooseThisAvatar() {
    MusicMgr::Play("click");
    if (chooseAvatarPanel)
        for (AvatarItem* other : chooseAvatarPanel->avatarItems)
            if (other->isChoose) {
                // The entry found may be this one, when it is tapped again or preselected. That is
                // why the marker and isChoose are set after the loop: the other way round, the
                // entry would switch itself off.
                other->CancelHeadChoose();
                break;
            }
    SetActive(choose_obj, true);
    // This call also stores the id in chooseHeadID, which is what Confirm later reads.
    if (chooseAvatarPanel) chooseAvatarPanel->SetHeadDescText(avatarID);
    isChoose = true;
    if (save::ChooseAvatarSave* record = Record(avatarID); record && record->isNew) {
        // Cleared before the tips call, so whatever reads the flag there finds this avatar already
        // seen.
        record->isNew = false;
        if (chooseAvatarPanel) chooseAvatarPanel->OpenAvatarTips();
        SetActive(New_Obj, false);
    }
}

void ChooseAvatarPanel::Awake() {
    Head_Text = Find<engine::Text>(*this, "Head_Text");
    Close_Btn = Find<engine::Button>(*this, "Close_Btn");
    HeadName_Text = Find<engine::Text>(*this, "HeadName_Text");
    Desc_Text = Find<engine::Text>(*this, "Desc_Text");
    ChooseBtn_text = Find<engine::Text>(*this, "ChooseBtn_text");
    Choose_Btn = Find<engine::Button>(*this, "Choose_Btn");
    Content_Trans = transform().FindDeep("Content_Trans");
}

// Can be called again: entries are built once, while texts and button handlers are set anew.
// Without player data it leaves chooseAvatarSaveDic as it was, and BegainGame tries again while
// that is null.
void ChooseAvatarPanel::OnInit() {
    save::PlayerData* d = save::PlayerDataMgr::g_playerData.get();
    if (!d) return;
    chooseAvatarSaveDic = &d->chooseAvatarSaveDic;
    int rows = ChooseAvatar_DataBase::GetArrayLenth();
    // The first child of Content_Trans serves both as the entry for row 0 and as the template for
    // the rest, so the loop starts at 1: 12 rows give 11 copies.
    if (avatarItems.empty() && Content_Trans && Content_Trans->childCount() > 0) {
        engine::GameObject& first = Content_Trans->GetChild(0)->gameObject();
        if (auto* item = first.GetComponent<AvatarItem>()) avatarItems.push_back(item);
        for (int i = 1; i < rows; ++i)
            if (engine::GameObject* copy = engine::Instantiate(first, Content_Trans))
                if (auto* item = copy->GetComponent<AvatarItem>()) avatarItems.push_back(item);
    }
    for (AvatarItem* item : avatarItems) item->chooseAvatarPanel = this;
    if (Head_Text) Head_Text->SetText(LanguageMgr::GetTranstion(89, 7));
    if (ChooseBtn_text) ChooseBtn_text->SetText(LanguageMgr::GetTranstion(1, 16));
    if (Choose_Btn) {
        // Old handlers go first; otherwise a second OnInit would make one tap confirm twice.
        Choose_Btn->onClick.RemoveAllListeners();
        Choose_Btn->onClick.AddListener([this] { Confirm(); });
    }
    if (Close_Btn) {
        Close_Btn->onClick.RemoveAllListeners();
        Close_Btn->onClick.AddListener([this] {
            MusicMgr::Play("return");
            gameObject().SetActive(false);
        });
    }
}

void ChooseAvatarPanel::BegainGame() {
    if (!chooseAvatarSaveDic) OnInit();
    save::PlayerData* d = save::PlayerDataMgr::g_playerData.get();
    if (!d) return;
    // Entry i shows row i, so the entries are filled only when both counts agree.
    if (!avatarItems.empty() && int(avatarItems.size()) == ChooseAvatar_DataBase::GetArrayLenth()) {
        for (int i = 0; i < int(avatarItems.size()); ++i) avatarItems[size_t(i)]->OnBegain(i);
        // Runs after the loop because OnBegain clears the isNew flags.
        OpenAvatarTips();
    }
    // Starts from the saved avatar even when no entry was preselected, so confirming at once keeps
    // the current choice.
    chooseHeadID = d->avatarId;
    // Locked avatars go to the end, each group in table order.
    std::vector<AvatarItem*> locked;
    for (AvatarItem* item : avatarItems) {
        save::ChooseAvatarSave* record = Record(item->avatarID);
        if (record && !record->isUnlock) locked.push_back(item);
    }
    // Only the order on screen changes. If 2 and 4 of four entries are locked, the first opening
    // shows 1, 3, 2, 4, while avatarItems keeps table order for the fill by index.
    for (AvatarItem* item : locked) item->transform().SetAsLastSibling();
}

void ChooseAvatarPanel::OpenAvatarTips() {
    if (HomePagePanel* home = UIMgr::GetUI<HomePagePanel>()) home->OpenAvatarTips();
    if (OpenTowerAvatarTips) OpenTowerAvatarTips();
}

void ChooseAvatarPanel::SetHeadDescText(int id) {
    // Reads the row by position, so table ids must run from 1 without gaps: id 5 reads index 4.
    const ChooseAvatar_Property* row = ChooseAvatar_DataBase::GetPropertyByIndex(id - 1);
    if (!row) return;
    std::string name = LanguageMgr::GetTranstion(row->Name);
    // The second number of Desc picks how the description is built. A missing or shorter list
    // gives 0, which leaves Desc_Text unchanged while the name and chooseHeadID still follow the
    // entry.
    int kind = row->Desc && row->Desc->size() >= 2 ? (*row->Desc)[1] : 0;
    std::string desc;
    bool set = true;
    switch (kind) {
        case 1:
            desc = LanguageMgr::GetTranstion(row->Desc);
            break;
        case 2: {
            const WizardGuide_Property* m = WizardGuide_DataBase::GetPropertyByID(row->WizardId);
            desc = LanguageMgr::GetTranstion(row->Desc, m ? LanguageMgr::GetTranstion(m->MagicianName) : "");
            break;
        }
        // The pair is passed in reverse: Teacher {3, 7} looks up (7, 3). A short list or an
        // unknown room puts an empty name into the sentence.
        case 3: {
            const ClassRoomBasic_PropertyBase* room =
                row->Teacher && row->Teacher->size() >= 2
                    ? ClassRoomBasic_DataBase::GetPropertyByID((*row->Teacher)[1], (*row->Teacher)[0])
                    : nullptr;
            desc = LanguageMgr::GetTranstion(row->Desc,
                                             room ? LanguageMgr::GetTranstion(room->ClassNameID) : "");
            break;
        }
        // The first two numbers find the event, again in reverse, and the third goes into the
        // text: Monster {2, 15, 4} looks up (15, 2) and passes 4.
        case 4: {
            const SceneEvent_PropertyBase* monster =
                row->Monster && row->Monster->size() >= 3
                    ? SceneEvent_DataBase::GetPropertyByID((*row->Monster)[1], (*row->Monster)[0])
                    : nullptr;
            desc =
                LanguageMgr::GetTranstion(row->Desc, monster ? LanguageMgr::GetTranstion(monster->name) : "",
                                          row->Monster && row->Monster->size() >= 3 ? (*row->Monster)[2] : 0);
            break;
        }
        case 5:
            desc = "???";
            break;
        default:
            set = false;
    }
    if (set && Desc_Text) Desc_Text->SetText(desc);
    chooseHeadID = id;
    save::ChooseAvatarSave* record = Record(id);
    // An avatar without a record gets the same label as a locked one.
    if (record && record->isUnlock)
        name += "<color=#729530>(" + LanguageMgr::GetTranstion(89, 1) + ")</color>";
    else
        name += "<color=#CD372C>(" + LanguageMgr::GetTranstion(89, 2) + ")</color>";
    if (HeadName_Text) HeadName_Text->SetText(name);
}

void ChooseAvatarPanel::Confirm() {
    MusicMgr::Play("click");
    save::PlayerData* d = save::PlayerDataMgr::g_playerData.get();
    if (!d) return;
    // Uses find instead of Record, so confirming never adds a record. A locked or unknown avatar
    // changes nothing and the panel stays open.
    auto it = d->chooseAvatarSaveDic.find(chooseHeadID);
    if (it == d->chooseAvatarSaveDic.end() || !it->second.isUnlock) return;
    // Stored before the hooks run, so they can read the new avatar from the player data.
    d->avatarId = chooseHeadID;
    if (SetAvatarIcon) SetAvatarIcon();
    gameObject().SetActive(false);
    if (ChangeAvatar) ChangeAvatar();
}

}  // namespace ui
