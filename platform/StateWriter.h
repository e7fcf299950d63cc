#pragma once
// What a component shows of itself to whoever checks the game from outside (the QA runner's state
// dump), beyond its class-wide fields: instance fields that a tester reads, such as a gauge's drawn
// fill or which icons show. A component overrides Component::WriteState and names each value; the
// writer puts them under the component's class name. The engine knows nothing of the format.
//
//     void Gauge::WriteState(eng::StateWriter& out) const {
//         out.Field("FillStep", FillStep);
//         out.List("Shown", Icons, [](eng::StateWriter& item, const Object* icon) { item.Item(icon->ActiveSelf()); });
//     }

#include <string_view>

namespace eng {

class StateWriter {
public:
    virtual void Field(std::string_view name, bool value) = 0;
    virtual void Field(std::string_view name, int value) = 0;
    virtual void Field(std::string_view name, float value) = 0;
    // A value that is not there (a reference the scene did not set).
    virtual void NullField(std::string_view name) = 0;

    // A list: BeginList, one Item or NullItem per element, EndList.
    virtual void BeginList(std::string_view name) = 0;
    virtual void Item(bool value) = 0;
    virtual void Item(int value) = 0;
    virtual void Item(float value) = 0;
    virtual void NullItem() = 0;
    virtual void EndList() = 0;

    // A list of the values of a range, one writeItem(writer, element) call each.
    template <class Range, class WriteItem>
    void List(std::string_view name, const Range& range, WriteItem writeItem) {
        BeginList(name);
        for (const auto& element : range) writeItem(*this, element);
        EndList();
    }
    template <class Range>
    void List(std::string_view name, const Range& values) {
        List(name, values, [](StateWriter& out, const auto& value) { out.Item(value); });
    }

protected:
    ~StateWriter() = default;
};

}  // namespace eng
