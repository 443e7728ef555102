/*
 * Offers five command buttons around a picture of the robot and ends as soon as one is clicked.
 * The constructor settles which robot picture to use and builds each button through one helper
 * that ties it to its command code. A click passes that code to choose(), which stores it for
 * ChosenCode() and closes the dialog, while paintEvent() draws the skin's background and the robot
 * behind the buttons.
 */
#include "insertcmdfrm.h"

#include "kivoicons.h"
#include "kvskins.h"
#include "kvutils.h"

#include <QPainter>
#include <QPushButton>

TInsertCmdFrm::TInsertCmdFrm(QWidget *parent, const QString &imagesFolder, const QImage &robotPicture)
    : TKVDialog(parent, Qt::Tool)
    , m_robot(robotPicture)
{
    setWindowTitle(tr("Insert a new command"));
    setFixedSize(210, 201);

    // A picture handed in wins over the shipped one. If neither is found, m_robot stays null and
    // only the background is painted.
    if (m_robot.isNull() && !imagesFolder.isEmpty()) {
        const QString path = FindFileNoCase(imagesFolder, QStringLiteral("kivotop.png"));
        if (!path.isEmpty())
            m_robot = QImage(path);
    }

    const TKivoIcons icons(imagesFolder);
    auto makeButton
        = [this, &icons](const QString &hint, const QRect &place, int code) {
              QPushButton *button = MakeButton(QString(), this);
              button->setGeometry(place);
              button->setToolTip(hint);
              button->setAccessibleName(hint);
              // Without a picture file the button shows its hint as text, so it can still be told
              // apart from the others.
              const QString path = icons.CommandPictureFile(code);
              if (!path.isEmpty()) {
                  button->setIcon(QIcon(path));
                  button->setIconSize(QSize(28, 28));
              } else {
                  button->setText(hint);
              }
              // The code is captured by value because the click comes long after this helper has
              // returned.
              connect(button, &QPushButton::clicked, this, [this, code] { choose(code); });
              return button;
          };
    // Laid out like the buttons on the robot's back.
    ForwardBtn = makeButton(tr("Move forward"), QRect(87, 8, 35, 49), 0);
    BackBtn = makeButton(tr("Move back"), QRect(87, 144, 35, 49), 1);
    RightBtn = makeButton(tr("Turn right"), QRect(145, 83, 49, 35), 2);
    LeftBtn = makeButton(tr("Turn left"), QRect(16, 83, 49, 35), 3);
    PauseBtn = makeButton(tr("Pause"), QRect(147, 168, 55, 25), 4);
    // The pause button is only 25 pixels high, so the common 28-pixel icon would not fit.
    PauseBtn->setIconSize(QSize(20, 20));
}

void TInsertCmdFrm::choose(int code)
{
    m_chosenCode = code;
    done(mrOk);
}

void TInsertCmdFrm::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), TKVSkins::Background(TKVSkins::CurrentSkin()));
    if (!m_robot.isNull())
        painter.drawImage(RobotRect(), m_robot);
}
