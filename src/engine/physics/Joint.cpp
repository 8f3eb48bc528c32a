#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(FixedJoint);
REGISTER_TYPE(RagdollJoint);

void Joint::Describe(Fields<Joint>& fields) {
    fields.Priority(kEnginePriority);
    FIELDS(connectedBody, breakForce, oneWay);
}

void Joint::OnCreated() {
    body_ = Owner().Get<Rigidbody>();
    // Remembered now, because a connected body that disappears later must end the joint rather
    // than tie it to the world.
    tiedToWorld_ = !connectedBody;
    inConnected_ = Pose::Of(Owner()) * Pose{Vec3(0), Orientation()};
    if (tiedToWorld_) return;
    const SceneObject& other = connectedBody->Owner();
    // PointToLocal() takes the other object's scale out of the position; PrepareStep() multiplies
    // it back in when it builds the joint.
    inConnected_ = {other.PointToLocal(inConnected_.position),
                    glm::conjugate(other.Rotation()) * inConnected_.rotation};
}

void Joint::OnActivated() { PhysicsWorld::Add(*this); }

void Joint::OnDeactivated() {
    simulated_.reset();
    standIn_.reset();
    PhysicsWorld::Remove(*this);
}

void Joint::PrepareStep() {
    const Rigidbody* own = body_.Get();
    const Rigidbody* other = connectedBody.Get();
    // A one-way joint pulls the other body while its own goes on unaffected.
    const bool movesOwn = own && own->IsDynamic() && !oneWay;
    const bool movesOther = other && other->IsDynamic();
    const bool hasBothEnds = own && (tiedToWorld_ || (other && other->IsLive()));
    if (!hasBothEnds || !(movesOwn || movesOther)) return simulated_.reset();

    const SimulatedJoint::End near{movesOwn ? own->simulated_ : StandInFor(own), {Vec3(0), Orientation()}};
    SimulatedJoint::End far{movesOther ? other->simulated_ : StandInFor(other), inConnected_};
    // The joint is kept while both ends have the same simulated bodies, and built again when
    // either has been replaced.
    if (!simulated_ || !simulated_->Joins(*far.body, *near.body)) {
        if (other) far.frame.position *= other->Owner().WorldScale();
        simulated_ = std::make_unique<SimulatedJoint>(far, near, Play(), breakForce);
    }
    simulated_->WakeWithEither();
}

std::shared_ptr<SimulatedBody> Joint::StandInFor(const Rigidbody* body) {
    if (!standIn_) standIn_ = std::make_shared<SimulatedBody>(SimulatedBody::Recipe{}, Pose{});
    if (body && body->IsDynamic())
        standIn_->Set(body->pose_, body->motion_);
    else if (body)
        standIn_->Set(body->track_.StepStart(), body->track_.Speed());
    return standIn_;
}

void RagdollJoint::Describe(Fields<RagdollJoint>& fields) {
    fields.Inherit<Joint>();
    FIELDS(axis, swing, twist);
}

void RagdollJoint::OnCreated() {
    // Starts at the parent, so as not to find the joint's own body. It has to precede
    // Joint::OnCreated(), which would otherwise tie the joint to the world.
    if (!connectedBody && Owner().Parent()) connectedBody = Owner().Parent()->FindInParents<Rigidbody>();
    Joint::OnCreated();
}
