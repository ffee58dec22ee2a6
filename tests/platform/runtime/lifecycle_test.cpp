/*
 * Checks when components hear their hooks and what happens when objects are switched, destroyed or
 * changed from inside those hooks. Recorder components write "label:Hook" into one log shared by
 * the test, so the order between objects shows as well as the order within one. Small helper
 * components make a change from inside a hook, where mistakes in the engine's walks over objects
 * and components would surface. Frames steps the world by sixtieths of a second, and destroyed
 * objects go at the end of a frame, so a test has to run one before it looks for the result.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/world_fixture.h"

namespace {
using namespace engine;
using testing_support::Recorder;
using Log = std::vector<std::string>;

class LifecycleTest : public testing_support::WorldTest {
protected:
    Log log;
    // On an active object, adding the component runs Awake and OnEnable at once, so tests that
    // care about later hooks clear the log afterwards.
    Recorder& Add(GameObject& object, const std::string& label) {
        return object.AddComponent<Recorder>(&log, label);
    }
};

// Runs a callback from inside one hook, to show changes made mid-frame take effect at once.
class Trigger : public Recorder {
public:
    using Recorder::Recorder;
    // May stay empty; Update then only records. The record is written first, so whatever the
    // callback logs follows this component's own Update entry.
    std::function<void()> onUpdate;
    void Update() override {
        Recorder::Update();
        if (onUpdate)
            onUpdate();
    }
};

TEST_F(LifecycleTest, HooksRunInFrameOrderAndStartWaitsForTheNextFrame) {
    GameObject& object = CreateGameObject("a");
    Add(object, "a");
    // No frame has run yet: these two hooks come from AddComponent itself, while Start waits.
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
    log.clear();
    Frames(1);  // t = 1/60: no fixed step is due yet
    EXPECT_EQ(log, (Log{"a:Start", "a:Update", "a:LateUpdate"}));
    log.clear();
    Frames(1);  // t = 2/60 passes 0.02: one fixed step
    EXPECT_EQ(log, (Log{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    GameObject& object = CreateGameObject("a");
    Add(object, "a");
    Frames(60);
    // Sixty frames make one second, and 1 / 0.02 = 50 steps.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:FixedUpdate"), 50);
    // A zero scale stops fixed steps but not Update, which still comes once a frame.
    world->time().timeScale = 0.0;
    log.clear();
    Frames(30);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:FixedUpdate"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:Update"), 30);
}

// A huge time scale would otherwise ask one frame for billions of fixed steps.
TEST_F(LifecycleTest, NoTimeScaleRunsMoreThanAThirdOfASecondOfStepsInAFrame) {
    GameObject& object = CreateGameObject("a");
    Add(object, "a");
    // 20 gives 20/60 = 1/3 s, just at the limit, and 1e30 goes far past it; both must end in the
    // same range. Since 0.333 / 0.02 = 16.7, a frame runs 16 or 17 steps depending on the time
    // left over.
    for (double scale : {20.0, 1e30}) {
        world->time().timeScale = scale;
        log.clear();
        Frames(1);
        const auto steps = std::count(log.begin(), log.end(), "a:FixedUpdate");
        EXPECT_GE(steps, 16) << scale;
        EXPECT_LE(steps, 17) << scale;  // 1/3 s of 0.02 s steps, and the remainder of the last
    }
}

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeAwake) {
    struct Reader : Component {
        int value = 0;
        // Stays at -1 if Awake never runs, which tells that apart from an Awake that came too
        // early and saw 0.
        int seenAtAwake = -1;
        void Awake() override { seenAtAwake = value; }
    };
    ObjectTemplate make("reader", []() -> GameObject& {
        GameObject& root = CreateGameObject("reader");
        // The value is assigned after AddComponent has returned, so the template must hold Awake
        // back until the whole builder is done. Outside a template Awake would already have run.
        root.AddComponent<Reader>().value = 7;
        return root;
    });
    GameObject& made = Instantiate(make);
    EXPECT_EQ(made.GetComponent<Reader>()->seenAtAwake, 7);
}

TEST_F(LifecycleTest, DeactivationInsideACallbackTakesEffectAtOnce) {
    GameObject& a = CreateGameObject("a");
    GameObject& b = CreateGameObject("b");
    // a is created before b, so its Update comes first and can still stop b's.
    auto& trigger = a.AddComponent<Trigger>(&log, "a");
    Add(b, "b");
    trigger.onUpdate = [&] {
        b.SetActive(false);
        // Logged after the call returns. As b:OnDisable stands before it in the log, SetActive
        // runs the hook itself and does not queue it.
        log.push_back("after SetActive");
    };
    Frames(1);
    // b's Start had run before a's Update disabled it, and b gets no Update in that frame.
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start",
                        "a:Update", "b:OnDisable", "after SetActive", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesWhenFirstActivated) {
    GameObject& parent = CreateGameObject("parent");
    // Switched off before the child exists, so the child is created under an inactive parent and
    // its Awake is held back.
    parent.SetActive(false);
    GameObject& child = CreateGameObject("child", &parent.transform());
    Add(child, "child");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"child:Awake", "child:OnEnable"}));
    log.clear();
    // The second round shows that Awake happens once: waking again brings OnEnable alone.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"child:OnDisable", "child:OnEnable"}));
}

// Undoes an activation change from inside the first hook it causes.
class FlipsBack : public Recorder {
public:
    using Recorder::Recorder;
    // Allows a single flip. Without it the two hooks would keep undoing each other.
    bool armed = false;
    void OnEnable() override {
        Recorder::OnEnable();
        Flip(false);
    }
    void OnDisable() override {
        Recorder::OnDisable();
        Flip(true);
    }

private:
    void Flip(bool active) {
        if (!armed)
            return;
        // Must be cleared before SetActive, which calls the opposite hook at once and so comes
        // back into this function.
        armed = false;
        gameObject().SetActive(active);
    }
};

// However hooks flip an object back, every component hears OnEnable and OnDisable by turns:
// never a second OnEnable, never an OnDisable it had no OnEnable for.
TEST_F(LifecycleTest, AHookThatFlipsTheObjectBackLeavesEnableAndDisableAlternating) {
    struct Case {
        const char* name;
        bool startActive;
        // b is in neither list: the first component flips the object back before the walk reaches
        // b, so b has no change to hear about.
        Log expected;
    };
    const Case cases[] = {
        {"OnDisable reactivates", true, {"a:OnDisable", "a:OnEnable"}},
        {"OnEnable deactivates", false, {"a:OnEnable", "a:OnDisable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = CreateGameObject("flipped");
        // Added before b, so its hook runs first and the change is undone halfway through the
        // walk.
        auto& first = object.AddComponent<FlipsBack>(&log, "a");
        Add(object, "b");
        object.SetActive(c.startActive);
        log.clear();
        // Armed only now, because the SetActive above could otherwise use up the one flip.
        first.armed = true;
        object.SetActive(!c.startActive);
        EXPECT_EQ(log, c.expected);
        // The flip inside the hook came later than the outer request, so it wins and the object
        // ends where it started.
        EXPECT_EQ(object.activeSelf(), c.startActive);
        log.clear();
        Destroy(object);
        Frames(1);
    }
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButKeepsItsObject) {
    GameObject& object = CreateGameObject("a");
    Recorder& r = Add(object, "a");
    // Gets Start out of the way, so that what remains in the log comes from the disabling.
    Frames(1);
    log.clear();
    r.SetEnabled(false);
    Frames(2);
    // OnDisable is logged once by SetEnabled, and the two frames after it add nothing.
    EXPECT_EQ(log, (Log{"a:OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameWithChildren) {
    GameObject& parent = CreateGameObject("parent");
    GameObject& child = CreateGameObject("child", &parent.transform());
    Add(parent, "parent");
    Add(child, "child");
    // A Ref turns false once its object is gone, so both can be tested after the frame, when a
    // plain reference would dangle.
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> childRecorder = child.GetComponent<Recorder>();
    // Created last, so parent and child have had their Update by the time it destroys them.
    auto& trigger = CreateGameObject("killer").AddComponent<Trigger>(&log, "killer");
    trigger.onUpdate = [&] {
        // Only marks the object: the Ref is still good on the next line, and the child still gets
        // its LateUpdate this frame.
        Destroy(parent);
        log.push_back(parentRef ? "still alive" : "gone");
    };
    Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_THROW((void)childRecorder->label, DeadReferenceError);
    // The last five entries show teardown in two passes over the tree: OnDisable for parent and
    // child, then OnDestroy for both, parent first each time.
    Log tail(log.end() - 5, log.end());
    EXPECT_EQ(tail, (Log{"killer:LateUpdate", "parent:OnDisable", "child:OnDisable",
                         "parent:OnDestroy", "child:OnDestroy"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "still alive"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "child:LateUpdate"), log.end());
}

TEST_F(LifecycleTest, RefsCompareByIdentityAfterDeath) {
    GameObject& object = CreateGameObject("a");
    Ref<GameObject> one = object;
    Ref<GameObject> two = object;
    Ref<Transform> t = object.transform();
    Destroy(object);
    Frames(1);
    // Comparison goes by which object was meant and conversion to bool by whether it lives, so two
    // dead Refs to one object remain equal.
    EXPECT_TRUE(one == two);
    EXPECT_FALSE(one);
    EXPECT_FALSE(t);
    Ref<GameObject> empty;
    // A Ref that never had an object throws the same error as one whose object has died.
    EXPECT_THROW((void)empty->name, DeadReferenceError);
}

TEST_F(LifecycleTest, GetComponentsInChildrenSkipsInactiveUnlessAsked) {
    GameObject& root = CreateGameObject("root");
    GameObject& on = CreateGameObject("on", &root.transform());
    GameObject& off = CreateGameObject("off", &root.transform());
    GameObject& deep = CreateGameObject("deep", &off.transform());
    for (GameObject* g : {&root, &on, &off, &deep})
        Add(*g, g->name);
    // deep keeps its own active flag but sits under off, so the search must leave it out too.
    off.SetActive(false);
    auto labels = [](const std::vector<Recorder*>& found) {
        Log names;
        for (auto* r : found)
            names.push_back(r->label);
        return names;
    };
    EXPECT_EQ(labels(root.GetComponentsInChildren<Recorder>()), (Log{"root", "on"}));
    // Passing true brings the inactive ones back, each parent ahead of its children.
    EXPECT_EQ(labels(root.GetComponentsInChildren<Recorder>(true)),
              (Log{"root", "on", "off", "deep"}));
    EXPECT_EQ(deep.GetComponentInParent<Recorder>()->label,
              "root");  // inactive ones are passed over
    // The search starts at the object itself, so an active one finds its own component before its
    // parent's.
    EXPECT_EQ(on.GetComponentInParent<Recorder>()->label, "on");
}

// Makes one change to the world from inside its OnDisable or OnDestroy, once.
class ChangesWhileDying : public Component {
public:
    enum class Hook { kOnDisable, kOnDestroy };
    ChangesWhileDying(Hook hook, std::function<void(GameObject&)> change)
        : hook_(hook), change_(std::move(change)) {}
    void OnDisable() override { Run(Hook::kOnDisable); }
    void OnDestroy() override { Run(Hook::kOnDestroy); }

private:
    void Run(Hook hook) {
        if (hook != hook_ || !change_)
            return;
        // Taken out and cleared before the call, so the change runs once even if it throws. The
        // explicit null is needed because a moved-from std::function may hold anything.
        auto change = std::move(change_);
        change_ = nullptr;
        change(gameObject());
    }
    Hook hook_;
    std::function<void(GameObject&)> change_;
};

// A component, child or parent given to an object whose teardown has begun would outlive it (a
// component list growing under the teardown's walk, a child left pointing at its freed parent),
// so each is refused, whichever hook asks and whichever way the object goes.
TEST_F(LifecycleTest, AnObjectBeingTornDownTakesNoNewComponentChildOrParent) {
    using Hook = ChangesWhileDying::Hook;
    struct Change {
        const char* name;
        // living stays outside the teardown, so it can serve as the child to adopt or as the new
        // parent.
        std::function<void(GameObject& dying, GameObject& living)> apply;
    };
    const ObjectTemplate spark("spark", []() -> GameObject& { return CreateGameObject("spark"); });
    // Every row attempts one change that the dying object has to refuse, and the loops below try
    // it from both hooks and both ways of going.
    const Change changes[] = {
        {"adds a component", [&](GameObject& dying, GameObject&) { Add(dying, "late"); }},
        {"creates a child",
         [](GameObject& dying, GameObject&) { CreateGameObject("late", &dying.transform()); }},
        {"instantiates under itself",
         [&](GameObject& dying, GameObject&) { Instantiate(spark, &dying.transform()); }},
        {"adopts a living object",
         [](GameObject& dying, GameObject& living) {
             living.transform().SetParent(&dying.transform());
         }},
        {"hands its child to a living object",
         [](GameObject& dying, GameObject& living) {
             dying.transform().GetChild(0)->SetParent(&living.transform());
         }},
    };
    // Gives the scene load somewhere to go; loading it tears down whatever is not kept.
    world->scenes().Register("Plain", 0, [] { CreateGameObject("plain"); });
    const bool byLoads[] = {false, true};
    for (const Change& change : changes) {
        for (Hook hook : {Hook::kOnDisable, Hook::kOnDestroy}) {
            for (bool byLoad : byLoads) {
                SCOPED_TRACE(std::string(change.name) +
                             (hook == Hook::kOnDisable ? " in OnDisable" : " in OnDestroy") +
                             (byLoad ? ", scene load" : ", destroyed"));
                GameObject& living = CreateGameObject("living");
                // Without this the scene load would take living down too, and the checks on it
                // after the frame would touch a freed object.
                DontDestroyOnLoad(living);
                Ref<GameObject> dying = CreateGameObject("dying");
                // The last row moves GetChild(0), so the dying object needs a child to begin with.
                CreateGameObject("child", &dying->transform());
                dying->AddComponent<ChangesWhileDying>(
                    hook, [&](GameObject& self) { change.apply(self, living); });
                // Added after the component that throws, so its entries prove that the walk went
                // on past the exception.
                Add(*dying, "after");
                Frames(1);
                log.clear();
                if (byLoad) {
                    world->LoadScene("Plain");
                } else {
                    Destroy(*dying);
                }
                // The refusal is thrown inside the hook and reaches the caller through Frames,
                // after the teardown has been completed.
                try {
                    Frames(1);
                    ADD_FAILURE() << "the change was accepted";
                } catch (const std::logic_error& refusal) {
                    EXPECT_NE(std::string(refusal.what()).find("is being destroyed"),
                              std::string::npos)
                        << refusal.what();
                }
                // The teardown finished regardless, and the refused change left no trace.
                EXPECT_FALSE(dying);
                ASSERT_GE(log.size(), 2u);
                EXPECT_EQ(Log(log.end() - 2, log.end()),
                          (Log{"after:OnDisable", "after:OnDestroy"}));
                // Covers both directions: living has gained no child and has not become one.
                EXPECT_EQ(living.transform().childCount(), 0);
                EXPECT_EQ(living.transform().parent(), nullptr);
                // A refused creation must not leave a loose object in the world either, so both
                // names are looked up.
                EXPECT_EQ(world->Find("late"), nullptr);
                EXPECT_EQ(world->Find("spark"), nullptr);
                // Clears up for the next combination, since living was marked to survive scene
                // loads.
                Destroy(living);
                Frames(1);
            }
        }
    }
}

// The refusal starts with the teardown, not with Destroy: until the end of the frame a doomed
// object still takes components and children, and they go with it.
TEST_F(LifecycleTest, AnObjectWaitingToBeDestroyedStillTakesComponentsThatGoWithIt) {
    GameObject& doomed = CreateGameObject("doomed");
    auto& trigger = doomed.AddComponent<Trigger>(&log, "doomed");
    Ref<GameObject> child;
    // Runs a single time, because doomed is gone by the end of the same frame.
    trigger.onUpdate = [&] {
        Destroy(doomed);
        Add(doomed, "late");
        child = CreateGameObject("child", &doomed.transform());
    };
    Frames(1);
    EXPECT_FALSE(child);
    ASSERT_GE(log.size(), 4u);
    Log tail(log.end() - 4, log.end());
    // Both components hear OnDisable before either hears OnDestroy, and the late one is treated
    // just like the first. The child has no recorder, so its Ref above is what shows that it went
    // too.
    EXPECT_EQ(tail,
              (Log{"doomed:OnDisable", "late:OnDisable", "doomed:OnDestroy", "late:OnDestroy"}));
}

}  // namespace
