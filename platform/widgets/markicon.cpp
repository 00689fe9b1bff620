#include "markicon.h"

#include <QPainter>
#include <QPainterPath>

QColor MarkHue(TMark Mark) {
  switch (Mark) {
    case mkGood: return QColor(0x2e, 0xa0, 0x4e);
    case mkWarning: return QColor(0xc6, 0x8a, 0x00);
    case mkBad: return QColor(0xe0, 0x1b, 0x24);
    case mkNone: break;
  }
  return QColor();
}

QPixmap MarkPixmap(TMark Mark, int Size, qreal Ratio) {
  if (Mark == mkNone) return QPixmap();
  QPixmap Pixmap(QSize(Size, Size) * Ratio);
  Pixmap.setDevicePixelRatio(Ratio);
  Pixmap.fill(Qt::transparent);
  QPainter Painter(&Pixmap);
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(MarkHue(Mark));
  Painter.drawEllipse(QRectF(0.5, 0.5, Size - 1, Size - 1));
  QPen Pen(Qt::white, Size / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  Painter.setPen(Pen);
  const qreal S = Size;
  switch (Mark) {
    case mkGood: {
      QPainterPath Tick;
      Tick.moveTo(S * 0.27, S * 0.52);
      Tick.lineTo(S * 0.44, S * 0.69);
      Tick.lineTo(S * 0.74, S * 0.34);
      Painter.drawPath(Tick);
      break;
    }
    case mkWarning:
      Painter.drawLine(QPointF(S * 0.5, S * 0.24), QPointF(S * 0.5, S * 0.56));
      Painter.drawPoint(QPointF(S * 0.5, S * 0.76));
      break;
    case mkBad:
      Painter.drawLine(QPointF(S * 0.32, S * 0.32), QPointF(S * 0.68, S * 0.68));
      Painter.drawLine(QPointF(S * 0.68, S * 0.32), QPointF(S * 0.32, S * 0.68));
      break;
    case mkNone: break;
  }
  return Pixmap;
}
