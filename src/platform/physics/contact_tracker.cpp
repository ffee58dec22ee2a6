/*
 * Compares the touching samples of a step with the pairs kept from the step before, and calls the
 * trigger and collision callbacks for what began, lasted or ended. Deliver orients and sorts the
 * samples, then sends triggers and contacts through the same Merge, which needs samples and stored
 * pairs in ascending key order. Pairs that go on are gathered in next_ and swapped in at the end
 * of each pass. Callbacks can disable or destroy objects midway, so the receiving side is tested
 * again before each send.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/object/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine::detail {

namespace {

// The colliders of one body share its key, so however many of them touch another body, the touches
// fall into a single pair.
std::uint64_t BodyKey(const Collider* collider, const Rigidbody* body) {
    return body ? body->InstanceId() : collider->InstanceId();
}

// The normal points from B to A, so it turns round with the sides. The keys are left alone because
// Orient writes them afterwards.
void SwapSides(ContactSample& s) {
    std::swap(s.colliderA, s.colliderB);
    std::swap(s.bodyA, s.bodyB);
    std::swap(s.velocityA, s.velocityB);
    std::swap(s.triggerA, s.triggerB);
    s.normal = -s.normal;
}

bool IsTriggerPair(const ContactSample& s) {
    return s.triggerA || s.triggerB;
}

// Trigger pairs are keyed by collider with the trigger on side A; contacts by body.
std::pair<std::uint64_t, std::uint64_t> KeysOf(const ContactSample& s) {
    if (IsTriggerPair(s))
        return {s.colliderA->InstanceId(), s.colliderB->InstanceId()};
    return {BodyKey(s.colliderA, s.bodyA), BodyKey(s.colliderB, s.bodyB)};
}

std::pair<std::uint64_t, std::uint64_t> Keys(const ContactSample& s) {
    return {s.keyA, s.keyB};
}

// Puts the sides in key order and notes the keys.
void Orient(ContactSample& s) {
    if (IsTriggerPair(s)) {
        // A lone trigger goes to side A whatever its id; of two triggers the lower id does.
        // Trigger 9 and solid 4 give keys (9, 4), triggers 9 and 4 give (4, 9).
        bool bFirst =
            s.triggerB && (!s.triggerA || s.colliderB->InstanceId() < s.colliderA->InstanceId());
        if (bFirst)
            SwapSides(s);
    } else if (auto [a, b] = KeysOf(s); b < a) {
        // Bodies reported as 7 and 3 become (3, 7), so the pair is found again next step even if
        // it is reported the other way round.
        SwapSides(s);
    }
    std::tie(s.keyA, s.keyB) = KeysOf(s);
}

// An object pending destruction may still be active, so it needs its own test.
bool Live(const Component& c) {
    return c.isActiveAndEnabled() && !c.gameObject().IsPendingDestroy();
}

}  // namespace

void ContactTracker::Deliver(std::vector<ContactSample>& samples) {
    for (ContactSample& s : samples)
        Orient(s);
    // Triggers first; within a kind by keys; the deepest touch of a pair first.
    std::sort(samples.begin(), samples.end(), [](const ContactSample& x, const ContactSample& y) {
        // False sorts before true, hence the negation. Distance ascends, so a sample at -0.02
        // precedes one at -0.01 and is the one Merge uses.
        return std::tuple(!IsTriggerPair(x), Keys(x), x.distance) <
               std::tuple(!IsTriggerPair(y), Keys(y), y.distance);
    });
    auto firstContact = std::find_if(samples.begin(), samples.end(),
                                     [](const ContactSample& s) { return !IsTriggerPair(s); });
    // Both passes run even on an empty range, since stored pairs that no longer touch have to be
    // dropped or ended.
    DeliverTriggers(samples.begin(), firstContact);
    DeliverContacts(firstContact, samples.end());
    samples.clear();
}

ContactTracker::Pair ContactTracker::MakePair(const ContactSample& s, std::uint64_t keyA,
                                              std::uint64_t keyB) {
    Pair pair;
    pair.keyA = keyA;
    pair.keyB = keyB;
    pair.a.collider = s.colliderA;
    pair.a.body = s.bodyA;
    // Remembered apart from the reference, so that Present can tell a static collider from a side
    // whose body has gone.
    pair.a.hasBody = s.bodyA != nullptr;
    pair.b.collider = s.colliderB;
    pair.b.body = s.bodyB;
    pair.b.hasBody = s.bodyB != nullptr;
    Refresh(pair, s);
    return pair;
}

void ContactTracker::Refresh(Pair& pair, const ContactSample& s) {
    // The touching collider of a body may change while the pair lasts.
    if (pair.a.collider.Get() != s.colliderA)
        pair.a.collider = s.colliderA;
    if (pair.b.collider.Get() != s.colliderB)
        pair.b.collider = s.colliderB;
    pair.a.velocity = s.velocityA;
    pair.b.velocity = s.velocityB;
    pair.point = s.point;
    pair.normal = s.normal;
}

// Walks the sorted samples beside the sorted pairs of the last step, one pair key at a time.
template <class OnNew, class OnBoth, class OnGone>
void ContactTracker::Merge(SampleIt begin, SampleIt end, std::vector<Pair>& previous, OnNew onNew,
                           OnBoth onBoth, OnGone onGone) {
    size_t i = 0;
    auto j = begin;
    while (i < previous.size() || j != end) {
        // The empty key only fills in for a list that has run out; the branches below test for the
        // ends before they compare.
        auto sampleKey = j != end ? Keys(*j) : std::pair<std::uint64_t, std::uint64_t>{};
        auto pairKey = i < previous.size() ? std::pair(previous[i].keyA, previous[i].keyB)
                                           : std::pair<std::uint64_t, std::uint64_t>{};
        // With stored pairs (1,2) and (3,4) and samples (1,2) and (1,5), the calls are onBoth for
        // (1,2), onNew for (1,5), then onGone for (3,4).
        if (j != end && (i == previous.size() || sampleKey < pairKey)) {
            onNew(*j, sampleKey);
        } else if (j == end || pairKey < sampleKey) {
            onGone(previous[i++]);
            // The current sample has not been handled yet, so the skipping loop below must not
            // pass over it.
            continue;
        } else {
            onBoth(previous[i++], *j);
        }
        // Further samples of the same pair are shallower: the first one speaks for it.
        auto key = sampleKey;
        while (j != end && Keys(*j) == key)
            ++j;
    }
}

void ContactTracker::DeliverTriggers(SampleIt begin, SampleIt end) {
    next_.clear();
    // Only a new pair sends anything. A lasting one moves over unchanged, and one that stopped
    // touching is simply not carried on.
    Merge(
        begin, end, triggers_,
        [&](const ContactSample& s, std::pair<std::uint64_t, std::uint64_t> key) {
            Pair pair = MakePair(s, key.first, key.second);
            // A pair turned away here is not stored, so it counts as new again if it still touches
            // at the next step.
            if (!BothPresent(pair))
                return;
            Collider& trigger = *pair.a.collider;
            Collider& other = *pair.b.collider;
            Broadcast(trigger.gameObject(), [&](Component& c) { c.OnTriggerEnter(other); });
            // The first broadcast may have removed either side.
            if (BothPresent(pair)) {
                Broadcast(other.gameObject(), [&](Component& c) { c.OnTriggerEnter(trigger); });
            }
            next_.push_back(std::move(pair));
        },
        [&](Pair& pair, const ContactSample&) { next_.push_back(std::move(pair)); }, [](Pair&) {});
    // Merge visits keys in ascending order, so next_ is already sorted for the next step.
    triggers_.swap(next_);
}

void ContactTracker::DeliverContacts(SampleIt begin, SampleIt end) {
    next_.clear();
    Merge(
        begin, end, contacts_,
        [&](const ContactSample& s, std::pair<std::uint64_t, std::uint64_t> key) {
            Pair pair = MakePair(s, key.first, key.second);
            if (!BothPresent(pair))
                return;
            Begin(pair);
            next_.push_back(std::move(pair));
        },
        [&](Pair& pair, const ContactSample& s) {
            // Refreshed first, so that Stay carries this step's point, normal and velocities.
            Refresh(pair, s);
            Continue(pair);
            // Kept even if Continue found a side missing, because DropVanished looks for such
            // pairs in next_ and ends them.
            next_.push_back(std::move(pair));
        },
        [&](Pair& pair) { End(pair); });
    DropVanished();
    contacts_.swap(next_);
}

void ContactTracker::Begin(Pair& pair) {
    if (BothPresent(pair)) {
        Send(pair, true, Message::Enter);
        pair.a.entered = true;
    }
    // A's callback may have removed B or A itself. B then stays not entered and will get no Exit
    // either.
    if (BothPresent(pair)) {
        Send(pair, false, Message::Enter);
        pair.b.entered = true;
    }
}

void ContactTracker::Continue(Pair& pair) {
    for (bool toA : {true, false}) {
        if (!BothPresent(pair))
            return;
        Side& side = toA ? pair.a : pair.b;
        // A side whose Enter was skipped gets it now, if the pair outlived that delivery.
        Send(pair, toA, side.entered ? Message::Stay : Message::Enter);
        side.entered = true;
    }
}

void ContactTracker::End(Pair& pair) {
    for (bool toA : {true, false}) {
        Side& side = toA ? pair.a : pair.b;
        // Only the receiver must be present, since the other side's absence is often why the pair
        // ends. The entered flag keeps an Exit from a side that never had an Enter.
        if (side.entered && Present(side))
            Send(pair, toA, Message::Exit);
        side.entered = false;
    }
}

// A side that went during this delivery ends its pairs now, so the survivor hears it while the
// other side's objects still exist. Each Exit may take more sides away, hence the loop.
void ContactTracker::DropVanished() {
    bool changed = true;
    // Suppose 3 has gone from pairs (1,2) and (2,3). The first pass ends (2,3); if 2 disables
    // itself on that Exit, the second ends (1,2) and the third finds nothing. Each pair is dropped
    // once, so the loop finishes.
    while (changed) {
        changed = false;
        for (Pair& pair : next_) {
            if (pair.dropped || BothPresent(pair))
                continue;
            pair.dropped = true;
            changed = true;
            End(pair);
        }
    }
    std::erase_if(next_, [](const Pair& p) { return p.dropped; });
}

void ContactTracker::Send(Pair& pair, bool toA, Message message) {
    const Side& self = toA ? pair.a : pair.b;
    const Side& other = toA ? pair.b : pair.a;
    Collision collision;
    collision.collider = other.collider.Get();
    collision.rigidbody = other.body.Get();
    // A body's object stands for all its colliders, including those on child objects. On an Exit
    // both references may be null, which leaves gameObject unset.
    if (collision.rigidbody) {
        collision.gameObject = &collision.rigidbody->gameObject();
    } else if (collision.collider) {
        collision.gameObject = &collision.collider->gameObject();
    }
    // The other side's motion as the receiver sees it: self at 2 and other at -3 along an axis
    // give -5.
    collision.relativeVelocity = other.velocity - self.velocity;
    collision.point = pair.point;
    // Flipped for B, so each receiver gets a normal pointing towards itself.
    collision.normal = toA ? pair.normal : -pair.normal;

    Rigidbody* body = self.body.Get();
    // Without a body the collider is dereferenced, so callers must have found the receiving side
    // present.
    GameObject& receiver = body ? body->gameObject() : self.collider->gameObject();
    Broadcast(receiver, [&](Component& c) {
        switch (message) {
            case Message::Enter:
                c.OnCollisionEnter(collision);
                break;
            case Message::Stay:
                c.OnCollisionStay(collision);
                break;
            case Message::Exit:
                c.OnCollisionExit(collision);
                break;
        }
    });
}

// The receiver list is a member reused by each call, so one broadcast must finish before another
// starts on the same tracker.
template <class Call>
void ContactTracker::Broadcast(GameObject& receiver, Call&& call) {
    // A callback may add components; nothing is freed before the frame ends, so a snapshot of raw
    // pointers is safe.
    receivers_.clear();
    for (const auto& c : receiver.components())
        receivers_.push_back(c.get());
    for (Component* c : receivers_) {
        // Tested per component, because an earlier callback in this loop may have disabled a later
        // one or destroyed the object.
        if (receiver.IsPendingDestroy() || !c->isActiveAndEnabled())
            continue;
        call(*c);
    }
}

bool ContactTracker::Present(const Side& side) {
    Collider* collider = side.collider.Get();
    if (!collider || !Live(*collider))
        return false;
    if (!side.hasBody)
        return true;
    // A null here means the body has gone, as hasBody says there was one.
    Rigidbody* body = side.body.Get();
    return body && Live(*body);
}

}  // namespace engine::detail
