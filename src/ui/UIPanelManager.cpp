// Loading, layering, showing, hiding and queueing panels.
#include "ui/UIPanelManager.h"

#include <algorithm>
#include <cctype>

#include "core/AssetMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace ui {

namespace {

// Keeps each panel under a lower-cased key in up to three places: dicAllUI once loaded,
// dicShowingUI while it counts as on screen, and initPanelList once its OnInit has run. A show
// request with conditions first passes IsCanShowUI, which may park it in WaitingShowList; the show
// itself loads the panel on first use, applies its show mode and registers it before calling its
// hooks. HideUI and SpeacHideUI then retry the parked requests. The names below are indexed by
// UILevel, so their order must follow that enum.
constexpr const char* kLevelNames[kUILevelCount] = {"WorldToScreen", "Bottom", "View", "Dialog",
                                                    "Front",         "Guide",  "Tips"};

std::shared_ptr<engine::assets::PrefabTemplate> BundleTemplate(const std::string& key) {
    core::AssetPtr asset = core::AssetMgr::Instance().LoadAsset(key, key, core::AssetType::Prefab);
    if (!asset) return nullptr;
    std::string error;
    auto prefab = engine::assets::PrefabTemplate::FromAsset(asset, error);
    if (!prefab) engine::log::Error("{}: {}", key, error);
    return prefab;
}

// A function-local static is built on first use, so the source can be replaced before a manager
// exists.
UIPanelManager::TemplateSource& Source() {
    static UIPanelManager::TemplateSource source = BundleTemplate;
    return source;
}

}  // namespace

void UIPanelManager::SetTemplateSource(TemplateSource source) {
    // An empty function restores the bundle loader, so the source is never empty when LoadUiView
    // calls it.
    Source() = source ? std::move(source) : TemplateSource(BundleTemplate);
}

UIPanelManager::UIPanelManager() {
    initPanelList.reserve(10);
}

// Copies of the root keep the settings; maps and level parents belong to the live object.
UIPanelManager::UIPanelManager(const UIPanelManager& other)
    : Singleton(other),
      PreloadUIPanel(other.PreloadUIPanel),
      PreLoadPanelName(other.PreLoadPanelName),
      designObjName_(other.designObjName_) {
    initPanelList.reserve(10);
}

void UIPanelManager::ReadFields(const engine::Value& f) {
    PreloadUIPanel = f.GetBool("PreloadUIPanel", PreloadUIPanel);
    // A list in the asset replaces the ten empty default names; without one the current list
    // stays, and Init skips names that are empty.
    if (f["PreLoadPanelName"].IsArray()) {
        PreLoadPanelName.clear();
        for (const engine::Value& v : f["PreLoadPanelName"].Items()) PreLoadPanelName.push_back(v.AsString());
    }
    designObjName_ = f.GetString("DesignObj", designObjName_);
}

void UIPanelManager::Awake() {
    // A layer with no matching child stays null here, and GetPanelParen then falls back to the
    // manager's own transform.
    for (int i = 0; i < kUILevelCount; ++i) levelTrans[i] = transform().FindDeep(kLevelNames[i]);
    if (!designObjName_.empty())
        if (engine::Transform* t = transform().FindDeep(designObjName_)) DesignObj = &t->gameObject();
    // Every scene load drops the waiting requests; a rebuilt root subscribes again.
    if (engine::World* world = engine::World::Current())
        sceneLoadedSubscription_ = world->scenes().OnSceneLoaded([](engine::Scene&) { ClearWaitList(); });
}

void UIPanelManager::OnDestroy() {
    // Zero means there is no subscription; the world is asked for again because it may already be
    // gone at this point.
    if (sceneLoadedSubscription_)
        if (engine::World* world = engine::World::Current())
            world->scenes().Unsubscribe(sceneLoadedSubscription_);
    sceneLoadedSubscription_ = 0;
}

// Lets callers spell a name in any case: "HeadPanel" and "headpanel" both give "headpanel". The
// lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string UIPanelManager::KeyOf(const std::string& name) {
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return key;
}

void UIPanelManager::Init() {
    if (DesignObj) DesignObj->SetActive(false);
    if (PreloadUIPanel)
        for (const std::string& name : PreLoadPanelName)
            if (!name.empty()) PreLoadUI(name);
}

engine::Transform* UIPanelManager::GetPanelParen(UILevel level) const {
    int i = int(level);
    if (i < 0 || i >= kUILevelCount) return nullptr;
    return levelTrans[i] ? levelTrans[i] : &transform();
}

// Builds a panel object from its template but registers it nowhere; the callers put it in the
// maps. On every false return `panel` is null.
bool UIPanelManager::LoadUiView(const std::string& key, const std::string& name, UIBase*& panel) {
    panel = nullptr;
    std::shared_ptr<engine::assets::PrefabTemplate> prefab = Source()(key);
    if (!prefab) {
        engine::log::Error("加载:{}失败!", key);
        return false;
    }
    // Created inactive-parented first so that the creation hook sees its final layer.
    engine::GameObject* object = engine::Instantiate(prefab->Root(), &transform());
    if (!object) {
        engine::log::Error("加载:{}失败!", key);
        return false;
    }
    UIBase* base = object->GetComponent<UIBase>();
    if (!base) {
        engine::log::Error("请在{}上挂载脚本！", key);
        return false;
    }
    // The layer is a setting of the panel itself, so it can be read only once the object exists;
    // hence the second parenting.
    object->transform().SetParent(GetPanelParen(base->uiLevel), false);
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::log::Error("加载{}失败！", key);
        return false;
    }
    // Anchors at opposite corners with zero offsets stretch the panel over its whole layer,
    // whatever rectangle the prefab was saved with.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->SetAnchoredPosition({0, 0});
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalScale(glm::vec3(1));
    object->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // The name keeps its case here, unlike the key. IsCanShowUI compares this object name with the
    // class names in a request's conditions, so without the renaming those would not match.
    object->SetName(name);
    panel = base;
    return true;
}

// Loads ahead of time without showing. The key goes into dicAllUI but not into initPanelList, so
// OnInit still waits for the first show.
void UIPanelManager::PreLoadUI(const std::string& name) {
    std::string key = KeyOf(name);
    if (dicAllUI.count(key)) {
        engine::log::Info("{}:该面板已经预加载过!", key);
        return;
    }
    UIBase* panel = nullptr;
    if (!LoadUiView(key, name, panel)) {
        engine::log::Error("加载{}失败！", name);
        return;
    }
    dicAllUI[key] = panel;
    panel->PreLoad();
}

void UIPanelManager::ShowUI(const std::string& name, const UIDataPtr& data) {
    show(name, data, false);
}

void UIPanelManager::SpeacShowUI(const std::string& name, const UIDataPtr& data) {
    show(name, data, true);
}

void UIPanelManager::show(const std::string& name, const UIDataPtr& data, bool special) {
    std::string key = KeyOf(name);
    // A repeated show is dropped together with its data; the panel on screen is not refreshed.
    if (dicShowingUI.count(key)) {
        engine::log::Info("{}:该面板已经显示出来了!", key);
        return;
    }
    UIBase* panel = GetUIByAllUIDic(key);
    if (!panel && !LoadUiView(key, name, panel)) {
        engine::log::Error("加载{}失败！", name);
        return;
    }
    // Must come before the panel enters dicShowingUI, or a panel whose mode is HideAll would hide
    // itself.
    UpdateOtherUIState(panel);
    dicAllUI[key] = panel;
    dicShowingUI[key] = panel;
    // OnInit runs once per key, before the first show, so listeners added there are not added
    // again on later shows. Presence in dicAllUI could not decide this, since preloaded panels are
    // already in it. As the panel is in dicShowingUI by now, a nested show of it from OnInit
    // returns early.
    if (std::find(initPanelList.begin(), initPanelList.end(), key) == initPanelList.end()) {
        panel->OnInit();
        initPanelList.push_back(key);
    }
    if (special)
        panel->SpeacShow(data);
    else
        panel->Show(data);
}

void UIPanelManager::UpdateOtherUIState(UIBase* panel) {
    switch (panel->showMode) {
        case UIShowMode::HideAll:
            HideAllUI(true);
            break;
        case UIShowMode::HideAllExceptTop:
            HideAllUI(false);
            break;
        case UIShowMode::DoNothing:
            break;
    }
}

void UIPanelManager::HideAllUI(bool hideAll) {
    // Keys are collected first because erasing inside the range loop would invalidate its
    // iterator. With hideAll false, panels on the Bottom layer stay.
    std::vector<std::string> hidden;
    for (auto& [key, panel] : dicShowingUI)
        if (hideAll || panel->uiLevel != UILevel::Bottom) hidden.push_back(key);
    for (const std::string& key : hidden) {
        // The pointer is read before the erase, and the entry is gone before Hide runs, so code
        // called from Hide no longer finds this panel as showing.
        UIBase* panel = dicShowingUI[key];
        dicShowingUI.erase(key);
        panel->Hide(nullptr);
    }
}

void UIPanelManager::HideUILevel(UILevel level) {
    // Collects and then hides, as in HideAllUI, but takes just the panels of one layer.
    std::vector<std::string> hidden;
    for (auto& [key, panel] : dicShowingUI)
        if (panel->uiLevel == level) hidden.push_back(key);
    for (const std::string& key : hidden) {
        UIBase* panel = dicShowingUI[key];
        dicShowingUI.erase(key);
        panel->Hide(nullptr);
    }
}

void UIPanelManager::HideUI(const std::string& name, std::function<void()> action) {
    std::string key = KeyOf(name);
    auto it = dicShowingUI.find(key);
    if (it == dicShowingUI.end()) return;
    UIBase* panel = it->second;
    // With an action, the panel counts as showing until Hide calls back; the action then runs
    // first and the entry goes after it. The callback checks that the manager still exists before
    // touching its map.
    if (action) {
        engine::Ref<UIPanelManager> self(this);
        panel->Hide([self, key, action = std::move(action)] {
            action();
            if (self) self->dicShowingUI.erase(key);
        });
    } else {
        panel->Hide(nullptr);
        dicShowingUI.erase(key);
    }
    CheckIsNeedShowWaitedUI();
}

void UIPanelManager::SpeacHideUI(const std::string& name, std::function<void()> action) {
    std::string key = KeyOf(name);
    // Calls no Hide on the panel: it only runs the action and drops the entry. The waiting list is
    // retried even if the panel was not showing, whereas HideUI returns before that.
    if (dicShowingUI.count(key)) {
        if (action) action();
        dicShowingUI.erase(key);
    }
    CheckIsNeedShowWaitedUI();
}

WaitParam UIPanelManager::GetWaitParam(const PanelType& panelType, const UIDataPtr& data,
                                       const std::vector<PanelType>& conditions) {
    return WaitParam{data, conditions, panelType};
}

bool UIPanelManager::IsCanShowUI(const PanelType& panelType, const UIDataPtr& data,
                                 const std::vector<PanelType>& conditions) {
    if (conditions.empty()) return true;
    // A request with conditions needs at least one panel on screen; with none it is refused and
    // not queued.
    if (dicShowingUI.empty()) return false;
    size_t allowed = 0;
    for (auto& [key, panel] : dicShowingUI) {
        const std::string& objectName = panel->gameObject().name();
        if (std::any_of(conditions.begin(), conditions.end(),
                        [&](const PanelType& c) { return c.name == objectName; }))
            ++allowed;
    }
    // Every showing panel must be among the conditions. If two are allowed and just those two
    // show, 2 == 2 passes; a third panel makes it 2 against 3 and the request waits.
    if (allowed == dicShowingUI.size()) return true;
    // One entry per panel type: a later request replaces the waiting data, while the conditions of
    // the first one stay.
    auto waiting = std::find_if(WaitingShowList.begin(), WaitingShowList.end(),
                                [&](const WaitParam& w) { return w.panelType == panelType; });
    if (waiting != WaitingShowList.end())
        waiting->uiDataBase = data;
    else
        WaitingShowList.push_back(GetWaitParam(panelType, data, conditions));
    return false;
}

void UIPanelManager::CheckIsNeedShowWaitedUI() {
    for (size_t i = 0; i < WaitingShowList.size();) {
        // Worked on as a copy, since the entry is erased before its panel is shown. A retry that
        // fails finds its own entry in IsCanShowUI and updates it, so the list does not grow
        // during this loop.
        WaitParam entry = WaitingShowList[i];
        if (IsCanShowUI(entry.panelType, entry.uiDataBase, entry.conditionPanelArray)) {
            // Erasing moves the next entry to index i, so i advances only when nothing was
            // removed. The entry goes before ShowUI so that hides triggered by the show cannot
            // pick it up again. WaitParam does not record a special show, so this is an ordinary
            // one.
            WaitingShowList.erase(WaitingShowList.begin() + long(i));
            ShowUI(entry.panelType.name, entry.uiDataBase);
        } else {
            ++i;
        }
    }
}

// Expects a key already passed through KeyOf, while GetShowingUIDicIsHavePanel takes a plain name
// and converts it.
UIBase* UIPanelManager::GetUIByAllUIDic(const std::string& key) const {
    auto it = dicAllUI.find(key);
    return it == dicAllUI.end() ? nullptr : it->second;
}

bool UIPanelManager::GetShowingUIDicIsHavePanel(const std::string& name) const {
    return dicShowingUI.count(KeyOf(name)) > 0;
}

void UIPanelManager::RemoveDic(const std::string& key) {
    dicAllUI.erase(key);
    dicShowingUI.erase(key);
}

// Forgets the panels without hiding or destroying them. WaitingShowList is class-wide and is left
// as it is.
void UIPanelManager::ClearAllDic() {
    SetInstance(nullptr);
    initPanelList.clear();
    dicAllUI.clear();
    dicShowingUI.clear();
    core::AssetMgr::Instance().UnloadAsset("OfflineRevenuePanel", true, false);
}

}  // namespace ui
