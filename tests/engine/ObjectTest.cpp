/*
 * Checks the object tree: how positions pass through parents, how moves and copies change the
 * tree, and how each object's active state and component family bits keep up with those changes.
 * Each test builds a small tree on the fresh engine its fixture starts, changes it step by step
 * and compares it with values worked out by hand or by a slower walk. The steps within a test
 * build on one another, so their order matters.
 */
#include <cmath>
#include <vector>

#include "EngineTestBase.h"
#include "engine/Render.h"

using namespace engine;

class ObjectTest : public EngineTest {};

// The tolerance absorbs rounding from rotation and scale. A failure is reported at the lines in
// here, not at the call.
static void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(ObjectTest, WorldAndLocalTransformsCompose) {
    auto* parent = GameObject::Create("p");
    parent->GetTransform().SetLocalPosition({10, 0, 1});
    parent->GetTransform().SetLocalEulerZ(90);
    parent->GetTransform().SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("c", parent);
    child->GetTransform().SetLocalPosition({1, 0, 2});
    // Scale, then rotation, then offset: (1,0,2) scaled by (2,2,1) is (2,0,2), turned 90 degrees
    // about z is (0,2,2), and moved by (10,0,1) is (10,2,3).
    ExpectNear(child->GetTransform().Position(), {10, 2, 3});
    // The point is the child's own origin, so it maps to zero in the child's space and to the
    // child's local position in the parent's.
    ExpectNear(child->GetTransform().InverseTransformPoint({10, 2, 3}), {0, 0, 0});
    ExpectNear(parent->GetTransform().InverseTransformPoint({10, 2, 3}), {1, 0, 2});
    // Setting a world position has to undo the parent's transform; the local position that gives
    // the world origin here is (0,5,-1).
    child->GetTransform().SetPosition({0, 0, 0});
    ExpectNear(child->GetTransform().Position(), {0, 0, 0});
}

TEST_F(ObjectTest, ReparentKeepsOrResetsWorldPosition) {
    auto* a = GameObject::Create("a");
    a->GetTransform().SetLocalPosition({5, 5, 0});
    auto* b = GameObject::Create("b");
    b->GetTransform().SetLocalPosition({1, 1, 0});
    // True keeps the world position, so the local one becomes (1,1) - (5,5) = (-4,-4). False, used
    // for c below, keeps the local one, so the world position becomes (5,5) + (1,1) = (6,6).
    b->SetParent(a, true);
    ExpectNear(b->GetTransform().Position(), {1, 1, 0});
    ExpectNear(b->GetTransform().LocalPosition(), {-4, -4, 0});
    auto* c = GameObject::Create("c");
    c->GetTransform().SetLocalPosition({1, 1, 0});
    c->SetParent(a, false);
    ExpectNear(c->GetTransform().Position(), {6, 6, 0});
}

TEST_F(ObjectTest, SiblingOrderFindAndPaths) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root);
    auto* b = GameObject::Create("b", root);
    auto* deep = GameObject::Create("deep", b);
    deep->SetActive(false);
    // Find takes a path that starts below the object it is called on, while Path includes the
    // root's name. FindDeep needs only the name, at a depth below the direct children.
    EXPECT_EQ(root->Find("b/deep"), deep) << "inactive objects are found too";
    EXPECT_EQ(root->FindDeep("deep"), deep);
    EXPECT_EQ(root->Find("nope"), nullptr);
    EXPECT_EQ(deep->Path(), "root/b/deep");
    // The children go from a, b to b, a, then back to a, b, and the last move puts b first again.
    a->SetAsLastSibling();
    EXPECT_EQ(root->Child(1), a);
    a->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), a);
    b->SetSiblingIndex(0);
    EXPECT_EQ(b->SiblingIndex(), 0);
    EXPECT_FALSE(deep->ActiveInHierarchy());
    EXPECT_TRUE(b->ActiveInHierarchy());
}

// The active-in-hierarchy flag is kept, not walked: after every change it
// must equal the walk over the own flag and every ancestor's, for the whole
// subtree, whether the change was a flag, a move or a copy.
TEST_F(ObjectTest, ActiveInHierarchyFollowsEveryAncestorThroughChanges) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root);
    auto* a1 = GameObject::Create("a1", a);
    auto* a2 = GameObject::Create("a2", a1);
    auto* b = GameObject::Create("b", root);
    auto* b1 = GameObject::Create("b1", b);
    // The reference answer: an object is active only if its own flag and those of all its
    // ancestors are on.
    auto walked = [](const GameObject* g) {
        for (; g; g = g->Parent())
            if (!g->ActiveSelf()) return false;
        return true;
    };
    // Visits everything currently below root with an explicit stack and names the step in any
    // failure. Objects moved out of that tree are not reached and need checks of their own.
    auto checkTree = [&](const char* step) {
        SCOPED_TRACE(step);
        std::vector<const GameObject*> todo{root};
        while (!todo.empty()) {
            const GameObject* g = todo.back();
            todo.pop_back();
            EXPECT_EQ(g->ActiveInHierarchy(), walked(g)) << g->Path();
            for (auto& ch : g->Children()) todo.push_back(ch.get());
        }
    };
    checkTree("fresh");
    a->SetActive(false);
    checkTree("middle object off");
    // Switched off while its ancestor is off, so neither flag may hide the other: turning a back
    // on must not wake a2.
    a2->SetActive(false);
    a->SetActive(true);
    checkTree("middle on, leaf still off");
    b->SetActive(false);
    // The own flag of a1 is still on; it turns inactive only because b, two levels up, is off.
    a1->SetParent(b1);
    checkTree("moved under an inactive branch");
    EXPECT_FALSE(a1->ActiveInHierarchy());
    a1->SetParent(root);
    checkTree("moved back under an active parent");
    // The copy keeps b's own flag, which is off, so it stays inactive under the active a. Its
    // child is inactive through it.
    auto* copy = b->Clone(a);
    checkTree("inactive branch copied under an active one");
    EXPECT_FALSE(copy->ActiveInHierarchy());
    EXPECT_FALSE(copy->Child(0)->ActiveInHierarchy());
    // a1 is now a root outside the checked tree, hence the direct checks. a2 stays inactive by its
    // own flag, off since the earlier step.
    a1->SetParent(nullptr);
    EXPECT_TRUE(a1->ActiveInHierarchy()) << "a root is active by its own flag";
    EXPECT_FALSE(a2->ActiveInHierarchy());
    root->SetActive(false);
    checkTree("root off");
}

TEST_F(ObjectTest, CloneCopiesSubtreeAndCopyableComponents) {
    auto* root = GameObject::Create("tpl");
    root->SetTag("T");
    auto* sr = root->AddComponent<SpriteRenderer>();
    sr->m_nSortingOrder = 7;
    auto* kid = GameObject::Create("kid", root);
    kid->GetTransform().SetLocalPosition({3, 4, 0});
    GameObject* copy = root->Clone();
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->Tag(), "T");
    ASSERT_NE(copy->GetComponent<SpriteRenderer>(), nullptr);
    // The clone must own a separate component, or a change to one object would show on the other.
    EXPECT_NE(copy->GetComponent<SpriteRenderer>(), sr);
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->m_nSortingOrder, 7);
    ASSERT_NE(copy->Find("kid"), nullptr);
    ExpectNear(copy->Find("kid")->GetTransform().LocalPosition(), {3, 4, 0});
}

TEST_F(ObjectTest, CannotParentToOwnDescendant) {
    LogCapture log;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    // Accepting this would close a loop of parents, and any walk up the ancestors would never end.
    // The call must leave the tree as it was and log exactly one error.
    a->SetParent(b);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

// An object's component families cover every component ever attached: made
// on first use for objects older than the family, kept up as components are
// added (clones included), and a removed component's bit stays (a superset).
TEST_F(ObjectTest, ComponentFamiliesCoverEveryAttachedComponent) {
    GameObject* early = GameObject::Create("early");
    early->AddComponent<SpriteRenderer>();
    // Static, so each family is registered once per process even if the test is repeated.
    static const uint32_t sprites = GameObject::RegisterComponentFamily(
        [](const Component& c) { return ComponentCast<SpriteRenderer>(&c) != nullptr; });
    static const uint32_t groups = GameObject::RegisterComponentFamily(
        [](const Component& c) { return ComponentCast<SortingGroup>(&c) != nullptr; });
    ASSERT_NE(sprites, 0u);
    ASSERT_NE(groups, 0u);
    // early got its sprite before the family existed, so its bit has to be worked out from the
    // components already there. The mask ignores families registered elsewhere.
    EXPECT_EQ(early->ComponentFamilies() & (sprites | groups), sprites);

    GameObject* plain = GameObject::Create("plain");
    EXPECT_EQ(plain->ComponentFamilies() & (sprites | groups), 0u);
    auto* g = plain->AddComponent<SortingGroup>();
    EXPECT_EQ(plain->ComponentFamilies() & (sprites | groups), groups);
    plain->AddComponent<SpriteRenderer>();
    EXPECT_EQ(plain->ComponentFamilies() & (sprites | groups), sprites | groups);
    GameObject* copy = plain->Clone(nullptr, false);
    EXPECT_EQ(copy->ComponentFamilies() & (sprites | groups), sprites | groups);
    // After a removal a set bit only means the object may have such a component, so a reader must
    // still look for it; a clear bit means it never had one.
    plain->RemoveComponent(g);
    EXPECT_EQ(plain->ComponentFamilies() & groups, groups);
}
