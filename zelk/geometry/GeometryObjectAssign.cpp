#include "zelk/geometry/GeometryObjectAssign.h"

#include "zelk/geometry/GeometryObject.h"

#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistorySet.h"

#include <utility>

namespace Zelk::Geometry {

namespace {

// The type code lives beside the parameter block, so its undo is a command of its own.
class HistoryCommandObjectType final : public History::HistoryCommand {
public:
    HistoryCommandObjectType(History::HistorySet* set, GeometryObject* object)
        : HistoryCommand(set)
        , m_object(object)
        , m_stored(object->GetType())
    {
        m_object->AddRef();
    }
    ~HistoryCommandObjectType() override
    {
        if (m_object->Release())
            delete m_object;
    }
    void Prepare() override { }
    void SwapState() override
    {
        const int current = m_object->GetType();
        m_object->SetType(static_cast<unsigned>(m_stored));
        m_stored = current;
    }
    void Finish() override { }
    void Discard() override { }

private:
    GeometryObject* m_object;
    int m_stored;
};

} // namespace

void AssignAs(GeometryObject& object, const std::wstring& name, int code, History::HistorySet* set)
{
    if (name == object.GetObjectParameters().name && code == object.GetType())
        return;
    {
        HistoryStepScope scope(set);
        scope.Get()->AddCommand(new HistoryCommandObjectType(scope.Get(), &object));
        scope.Get()->AddCommand(
            new HistoryCommandGeometryObject(scope.Get(), HistoryCommandGeometryObject::Parameters, &object));
        object.SetType(static_cast<unsigned>(code));
        object.GetObjectParameters().name = name;
    }
    object.NotifyStateChanged();
    object.NotifyModified();
}

} // namespace Zelk::Geometry
