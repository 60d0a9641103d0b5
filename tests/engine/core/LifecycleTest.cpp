#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using MF::Test::Journal;
using MF::Test::MakeRecorder;
using MF::Test::Recorder;

namespace {

// Lines of the journal that start with one of the prefixes, to check order without noise.
Journal Only(const Journal& j, std::initializer_list<std::string> methods) {
  Journal out;
  for (auto& line : j)
    for (auto& m : methods)
      if (line.size() > m.size() && line.compare(line.size() - m.size(), m.size(), m) == 0 &&
          line[line.size() - m.size() - 1] == '.')
        out.push_back(line);
  return out;
}

TEST(Lifecycle, BuiltObjectsAllAwakeBeforeAnyStartInCreationOrder) {
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  Recorder* a = nullptr;
  World::Current().BeginBuild();
  a = MakeRecorder(j, "A");
  MakeRecorder(j, "B");
  a->recordFrames = true;
  EXPECT_TRUE(j.empty()) << "Awake must wait until the build ends";
  World::Current().EndBuild();
  EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  j.clear();
  tw.Step();
  EXPECT_EQ(Only(j, {"Start", "Update", "LateUpdate"}),
            (Journal{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST(Lifecycle, FixedStepsRunBeforeUpdateAndFollowGameTime) {
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  MakeRecorder(j, "A");
  Time::SetFixedDeltaTime(0.02f);
  tw.StepSeconds(1.0);
  long fixed = std::count(j.begin(), j.end(), "A.FixedUpdate");
  EXPECT_EQ(fixed, 50);
  j.clear();
  tw.Step();
  ASSERT_FALSE(j.empty());
  // When a fixed step falls in a frame, it comes before that frame's Update.
  auto f = std::find(j.begin(), j.end(), "A.FixedUpdate");
  auto u = std::find(j.begin(), j.end(), "A.Update");
  if (f != j.end()) {
    EXPECT_LT(f - j.begin(), u - j.begin());
  }
}

TEST(Lifecycle, ComponentAddedAtRunTimeAwakesAtOnceAndStartsNextFrame) {
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  auto* r = MakeRecorder(j, "A");
  EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
  EXPECT_TRUE(r->isActiveAndEnabled());
  j.clear();
  tw.Step();
  EXPECT_EQ(Only(j, {"Start", "Update"}), (Journal{"A.Start", "A.Update"}));
}

TEST(Lifecycle, InactiveObjectsAwakeOnlyWhenActivatedThroughTheHierarchy) {
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  World::Current().BeginBuild();
  auto* parent = MakeRecorder(j, "P");
  auto* child = MakeRecorder(j, "C", parent->transform());
  parent->gameObject()->SetActive(false);
  World::Current().EndBuild();
  EXPECT_TRUE(j.empty());
  EXPECT_TRUE(child->gameObject()->activeSelf());
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  tw.Step(2);
  EXPECT_TRUE(Only(j, {"Start", "Update"}).empty());

  parent->gameObject()->SetActive(true);
  EXPECT_EQ(j, (Journal{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
  j.clear();
  parent->gameObject()->SetActive(false);
  EXPECT_EQ(j, (Journal{"P.OnDisable", "C.OnDisable"}));
  j.clear();
  child->SetEnabled(false);
  parent->gameObject()->SetActive(true);
  EXPECT_EQ(j, (Journal{"P.OnEnable"})) << "a disabled component stays quiet";
}

TEST(Lifecycle, DestroyEmptiesHandlesAtOnceAndFreesAtEndOfFrame) {
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  auto* parent = MakeRecorder(j, "P");
  auto* child = MakeRecorder(j, "C", parent->transform());
  tw.Step();
  Ref<Recorder> pr(parent), cr(child);
  Ref<GameObject> pgo(parent->gameObject());
  j.clear();
  Object::Destroy(parent->gameObject());
  EXPECT_FALSE(pr);
  EXPECT_FALSE(cr) << "children go with their parent";
  EXPECT_FALSE(pgo);
  EXPECT_TRUE(j.empty()) << "callbacks wait for the end of the frame";
  tw.Step();
  EXPECT_EQ(Only(j, {"Update", "OnDisable", "OnDestroy"}),
            (Journal{"P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"}))
      << "no Update after Destroy";
  EXPECT_EQ(GameObject::Find("P"), nullptr);
  EXPECT_TRUE(World::Current().Objects().empty());
}

TEST(Lifecycle, DestroyingOneComponentLeavesItsObject) {
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  auto* r = MakeRecorder(j, "A");
  auto* go = r->gameObject();
  Object::Destroy(r);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  tw.Step();
  EXPECT_NE(GameObject::Find("A"), nullptr);
  EXPECT_EQ(go->components().size(), 1u);  // the transform
  Object::Destroy(go->transform());        // refused with an error, not a crash
  EXPECT_TRUE(tw.logs().Contains("Destroying the transform component is not permitted", LogType::Error));
}

class SingletonProbe : public Component {
 public:
  static inline Ref<SingletonProbe> s_instance;
  static inline int starts = 0;
  void Awake() override {
    if (s_instance) {
      Object::Destroy(gameObject());
      return;
    }
    s_instance = this;
  }
  void Start() override { ++starts; }
};

TEST(Lifecycle, SecondSingletonCopyDestroysItselfBeforeStart) {
  MF::Test::TestWorld tw;
  SingletonProbe::starts = 0;
  auto* first = GameObject::Create("S1")->AddComponent<SingletonProbe>();
  auto* second = GameObject::Create("S2")->AddComponent<SingletonProbe>();
  Ref<SingletonProbe> secondRef(second);
  tw.Step(2);
  EXPECT_EQ(SingletonProbe::s_instance.get(), first);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(SingletonProbe::starts, 1);
  EXPECT_EQ(GameObject::Find("S2"), nullptr);
  SingletonProbe::s_instance.Reset();
}

TEST(Lifecycle, ObjectsMadeUnderAParentThatDestroyedItselfInAwakeGoWithIt) {
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  GameObject::Create("S1")->AddComponent<SingletonProbe>();
  auto* second = GameObject::Create("S2");
  second->AddComponent<SingletonProbe>();  // a second copy: gone in its Awake
  // Made in the same frame under the parent that is already going, as a builder goes on doing.
  auto* child = MakeRecorder(j, "C", second->transform());
  auto* grandchild = MakeRecorder(j, "G", child->transform());
  Ref<Recorder> cr(child), gr(grandchild);
  tw.Step(2);
  EXPECT_FALSE(cr) << "destroyed with its parent";
  EXPECT_FALSE(gr);
  EXPECT_EQ(GameObject::Find("C"), nullptr);
  EXPECT_EQ(Only(j, {"OnDestroy"}), (Journal{"C.OnDestroy", "G.OnDestroy"}));
  EXPECT_EQ(World::Current().Objects().size(), 1u) << "only the first copy is left";
  SingletonProbe::s_instance.Reset();
}

TEST(Lifecycle, TagsLayersAndFindSkipInactiveAndDestroyed) {
  MF::Test::TestWorld tw;
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  auto* c = GameObject::Create("c");
  auto* d = GameObject::Create("d");
  for (auto* go : {a, b, c, d}) go->tag = "Block";
  b->SetActive(false);
  Object::Destroy(d);
  c->layer = 8;
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Block"), (std::vector<GameObject*>{a, c}));
  EXPECT_EQ(GameObject::FindWithTag("Block"), a);
  EXPECT_EQ(GameObject::FindWithTag("Zombie"), nullptr);
  EXPECT_TRUE(c->CompareTag("Block"));
  EXPECT_EQ(c->layer, 8);
}

TEST(Lifecycle, TemplateBuildsUnderParentAndAwakesAfterItsFieldsAreSet) {
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  Template::Register("Probe", [&j](GameObject& root) {
    auto* r = root.AddComponent<Recorder>();
    r->journal = &j;
    r->label = "root";
    auto* child = GameObject::Create("Child", root.transform());
    auto* cr = child->AddComponent<Recorder>();
    cr->journal = &j;
    cr->label = "child";
  });
  auto* holder = GameObject::Create("Holder");
  GameObject* made = Object::Instantiate(Template::Get("Probe"), holder->transform());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "Probe(Clone)");
  EXPECT_EQ(made->transform()->parent(), holder->transform());
  EXPECT_NE(made->transform()->Find("Child"), nullptr);
  EXPECT_EQ(j, (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_FALSE(Template::Get("Missing"));
}

TEST(Lifecycle, ApplicationPauseReachesEveryStartedComponent) {
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  MakeRecorder(j, "A")->recordFrames = false;
  tw.Step();
  j.clear();
  World::Current().SendApplicationPause(true);
  World::Current().SendApplicationPause(false);
  EXPECT_EQ(j, (Journal{"A.Pause", "A.Resume"}));
}

TEST(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  GameObject::Create("T")->AddComponent<Thrower>();
  MakeRecorder(j, "A");
  tw.Step();
  EXPECT_TRUE(tw.logs().Contains("boom", LogType::Exception));
  EXPECT_NE(std::find(j.begin(), j.end(), "A.Update"), j.end());
}

// A disabled component is skipped by every frame callback, from the moment it is disabled,
// even when that happens halfway through a frame; enabling it again brings them back.
TEST(Lifecycle, ADisabledComponentGetsNoFrameCallbacks) {
  Journal j;  // outlives the world, whose teardown still reports OnDestroy
  MF::Test::TestWorld tw;
  struct Switcher : Component {
    Component* target = nullptr;
    void Update() override { target->SetEnabled(false); }
  };
  auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
  Recorder* a = MakeRecorder(j, "A");  // after the switcher, so its Update comes second in a frame
  switcher->SetEnabled(false);
  Time::SetFixedDeltaTime(0.005f);  // several fixed steps in every frame
  tw.Step();
  j.clear();
  switcher->target = a;
  switcher->SetEnabled(true);
  tw.Step();  // A is disabled during this frame's Update, before its own
  EXPECT_EQ(Only(j, {"FixedUpdate", "Update", "LateUpdate", "OnDisable"}),
            (Journal{"A.FixedUpdate", "A.FixedUpdate", "A.FixedUpdate", "A.OnDisable"}));
  j.clear();
  switcher->SetEnabled(false);
  tw.Step(3);
  EXPECT_EQ(j, Journal{});
  a->SetEnabled(true);
  tw.Step();
  EXPECT_EQ(Only(j, {"OnEnable", "Update", "LateUpdate"}), (Journal{"A.OnEnable", "A.Update", "A.LateUpdate"}));
}

// A frame that lasts one fixed step runs one fixed step, however long the game has been running,
// also when the step was set as a float, which is not exactly the frame clock's 1/60 s.
TEST(Lifecycle, AFrameOfOneFixedStepRunsOneFixedStep) {
  struct Counter : Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  struct Case {
    float step;
    double frame;
  };
  for (Case k : {Case{1.0f / 60.0f, 1.0 / 60.0}, Case{0.02f, 0.02f}, Case{0.1f, 0.1}}) {
    MF::Test::TestWorld tw;
    Time::SetFixedDeltaTime(k.step);
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    for (int frame = 1; frame <= 5000; ++frame) {
      c->fixed = 0;
      World::Current().Step(k.frame);
      ASSERT_EQ(c->fixed, 1) << "step " << k.step << ", frame " << frame;
    }
  }
}

}  // namespace
