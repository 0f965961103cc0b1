/*
 * Takes objects through waking, starting, updating, hiding and destruction, and checks the order
 * as text. Witness components add words to one shared diary from their callbacks, and a test
 * compares the whole diary with the string it expects. Open builds a scene and Step runs frames;
 * TakeDiary empties the diary between stages, so a later check sees only what came since.
 */
#include "engine/core/Application.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

std::string diary;

/// Writes each of its callbacks into the diary.
class Witness final : public Component {
 public:
  explicit Witness(std::string name, int rank = 0) : name_(std::move(name)), rank_(rank) {}

  std::function<void()> onAwake = [] {};
  std::function<void()> onUpdate = [] {};

  // Lower ranks go first, and equal ranks go in order of creation.
  int priority() const override { return rank_; }

 private:
  void Note(const char* what) { diary += name_ + "." + what + " "; }
  void Awake() override {
    Note("wake");
    onAwake();
  }
  void Start() override { Note("start"); }
  void Update() override {
    // The hook runs before the note, so a hook that fails leaves no "update" in the diary.
    onUpdate();
    Note("update");
  }
  void OnDisable() override { Note("off"); }
  void OnDestroy() override { Note("gone"); }

  std::string name_;
  int rank_;
};

Witness& AddWitness(const std::string& name, int rank = 0) {
  return scene::Create(name).Add<Witness>(name, rank);
}

std::string TakeDiary() { return std::exchange(diary, {}); }

class LifeCycle : public EngineTest {
 protected:
  // The objects of the test before end as it ends, and write that down.
  LifeCycle() { diary.clear(); }
};

TEST_F(LifeCycle, AllWakeThenAllStartThenAllUpdateByPriorityAndCreation) {
  Open([] {
    AddWitness("a");
    AddWitness("hidden").object().SetActive(false);
    AddWitness("b", -1);
    AddWitness("disabled").SetEnabled(false);
    // Nothing wakes while the scene is still being built.
    EXPECT_EQ(diary, "");
  });
  Step();
  // The hidden object does not even wake, while the disabled component wakes but neither starts
  // nor updates.
  EXPECT_EQ(TakeDiary(), "b.wake a.wake disabled.wake b.start a.start b.update a.update ");
}

TEST_F(LifeCycle, ACopyWakesAtOnceInItsPlaceAndStartsLater) {
  const Prefab prefab{"Copy", [](Object& root) {
                        // The copy is already in its place when it wakes, so Awake may rely on the
                        // position.
                        root.Add<Witness>("copy").onAwake = [&root] {
                          EXPECT_EQ(root.position(), kUp);
                        };
                      }};
  Open([&] {
    AddWitness("maker").onAwake = [&] {
      EXPECT_EQ(Instantiate(prefab, kUp).name(), "Copy");
      diary += "made ";
    };
  });
  // The copy wakes inside the maker's Awake, before Instantiate returns, but its start waits until
  // after the maker's.
  EXPECT_EQ(TakeDiary(), "maker.wake copy.wake made maker.start copy.start ");
}

TEST_F(LifeCycle, HidingWhileWakingPutsOffTheStartUntilShown) {
  Handle<Object> shy;
  Open([&] {
    Witness& witness = AddWitness("shy");
    shy = witness.object();
    witness.onAwake = [&] { shy->SetActive(false); };
  });
  Step();
  EXPECT_EQ(TakeDiary(), "shy.wake ");
  EXPECT_EQ(scene::Find("shy"), nullptr);
  // The second call finds the object already active and changes nothing: the start comes only
  // once.
  shy->SetActive(true).SetActive(true);
  Step();
  EXPECT_EQ(TakeDiary(), "shy.start shy.update ");
}

TEST_F(LifeCycle, DestructionWaitsForTheFramesEndAndSparesChildrenMovedAway) {
  Object& parent = scene::Create("parent", {1, 2, 3}, Euler(0, 90, 0)).SetLocalScale(kOne * 2.0f);
  const Handle<Object> doomed = parent.AddChild("doomed");
  const Handle<Object> saved = parent.AddChild("saved", kForward);
  parent.Destroy(5.0f);
  // The call without a delay overrides the five seconds asked for just before.
  parent.Destroy();
  saved->SetParent(nullptr);
  EXPECT_TRUE(doomed);
  Step();
  EXPECT_FALSE(doomed);
  // The saved child keeps its place in the world. The parent's quarter turn makes forward point
  // right and its scale doubles it, so (1,2,3) + 2 * (1,0,0) = (3,2,3).
  EXPECT_LT(Distance(saved->position(), {3, 2, 3}), 1e-5f);
}

TEST_F(LifeCycle, TheOldSceneIsGoneBeforeTheNewOneWakesAndKeptObjectsStay) {
  scene::Register("Next", [] { AddWitness("new"); });
  Open([] {
    AddWitness("old");
    scene::Create("kept").KeepAcrossScenes();
  });
  TakeDiary();
  scene::Load("Next");
  Step();
  EXPECT_EQ(TakeDiary(), "old.update old.off old.gone new.wake new.start ");
  EXPECT_NE(scene::Find("kept"), nullptr);
}

TEST_F(LifeCycle, FollowingAnEmptyHandleEndsOnlyThatCallback) {
  Open([] {
    AddWitness("careless").onUpdate = [] { Handle<Object>()->SetActive(false); };
    AddWitness("next");
  });
  TakeDiary();
  Step();
  // The careless update ended before its note, and the next object still had its turn.
  EXPECT_EQ(TakeDiary(), "next.update ");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LifeCycle, AHeldGameOnlyRunsPostedCallbacks) {
  Open([] { AddWitness("a"); });
  TakeDiary();
  app::Hold();
  app::Post([] { diary += "posted "; });
  Step(3);
  EXPECT_EQ(TakeDiary(), "posted ");
  EXPECT_EQ(time::Now(), 0.0f);
}

TEST_F(LifeCycle, EventsSkipDeadOwnersAndAllowChangesWhileRaised) {
  Event<int> event;
  Witness& mortal = AddWitness("mortal");
  int sum = 0;
  event.Add(mortal, [&](int) { sum += 100; });
  event.Add([&](int value) {
    sum += value;
    event.Clear();
  });
  event.Add([&](int value) { sum += value; });
  mortal.object().Destroy();
  Step();
  event.Raise(1);
  // The dead owner's 100 is missing. The second subscriber adds 1 and clears the event, yet the
  // third is still called in this raise and adds 1 more.
  EXPECT_EQ(sum, 2);
  EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace engine
