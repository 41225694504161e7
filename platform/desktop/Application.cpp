#include "platform/desktop/Application.h"

#include "platform/host/File.h"

#include <QProxyStyle>

#include <cerrno>

namespace kelvor {
namespace {

// Qt keeps references to both.
int ArgumentCount = 1;
char* Arguments[] = {program_invocation_name, nullptr};

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        switch (hint) {
        case SH_ComboBox_Popup: // a list that drops down, with its own number of rows
        case SH_ItemView_ActivateItemOnSingleClick:
            return false;
        default:
            return QProxyStyle::styleHint(hint, option, widget, details);
        }
    }
};

} // namespace

Application::Application(const QString& title) : QApplication(ArgumentCount, Arguments)
{
    setApplicationName(title);
    setStyle(new ClassicStyle);
    SurviveFileSizeLimit();
}

} // namespace kelvor
