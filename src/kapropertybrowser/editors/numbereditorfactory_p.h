#pragma once

#include "editorfactory_p.h"

/// What the factories of numbers with a range and a step have in common.
template <class Manager, class Editor>
class NumberEditorFactoryPrivate : public EditorFactoryPrivate<Manager, Editor>
{
public:
    using EditorFactoryPrivate<Manager, Editor>::EditorFactoryPrivate;
    using Link = EditorLink<Manager, Editor>;

protected:
    static void showValue(const Link &link) { link.editor->setValue(link.value()); }

    static void showRange(const Link &link)
    {
        link.editor->setRange(link.manager->minimum(link.property), link.manager->maximum(link.property));
        showValue(link);
    }

    static void showStep(const Link &link)
    {
        link.editor->setSingleStep(link.manager->singleStep(link.property));
    }

    static void writeValue(const Link &link) { link.write(link.editor->value()); }

    void followRangeAndStep(Manager *manager)
    {
        this->follow(manager, &Manager::rangeChanged, showRange);
        this->follow(manager, &Manager::singleStepChanged, showStep);
    }
};

/// For spin boxes, of integers or of floating-point numbers.
template <class Manager, class SpinBox>
class SpinBoxFactoryPrivate : public NumberEditorFactoryPrivate<Manager, SpinBox>
{
public:
    using NumberEditorFactoryPrivate<Manager, SpinBox>::NumberEditorFactoryPrivate;
    using Link = EditorLink<Manager, SpinBox>;

    void followNumber(Manager *manager)
    {
        this->followValue(manager, this->showValue,
                          [](const Link &link) { return link.editor->value() == link.value(); });
        this->followRangeAndStep(manager);
    }

    SpinBox *setUp(const Link &link)
    {
        this->showStep(link);
        this->showRange(link);
        link.editor->setKeyboardTracking(false);
        this->onEdit(link.editor, &SpinBox::valueChanged, [this](const Link &edited) {
            this->writeValue(edited);
            if (KaProperty *survivor = this->propertyOf(edited.editor))
                survivor->setValid(true);
        });
        return link.editor;
    }
};

/// For sliders and scroll bars.
template <class Manager, class Slider>
class SliderFactoryPrivate : public NumberEditorFactoryPrivate<Manager, Slider>
{
public:
    using NumberEditorFactoryPrivate<Manager, Slider>::NumberEditorFactoryPrivate;

    void followNumber(Manager *manager)
    {
        this->followValue(manager, this->showValue);
        this->followRangeAndStep(manager);
    }

    Slider *setUp(const EditorLink<Manager, Slider> &link)
    {
        this->showStep(link);
        this->showRange(link);
        this->onEdit(link.editor, &Slider::valueChanged, this->writeValue);
        return link.editor;
    }
};
