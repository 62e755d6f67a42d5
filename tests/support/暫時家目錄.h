#pragma once
// An account whose home is a fresh temporary folder (HOME pointed at it, the
// user-dirs settings of the real account out of reach) for as long as the
// object lives; the folder holds nothing, no documents folder either.
//
//   暫時家目錄 家;
//   EXPECT_EQ(匯出檔案::預設資料夾(), 家.路徑());

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

class 暫時家目錄 {
  public:
    暫時家目錄()
        : 舊家_(qgetenv("HOME")), 舊設定_(qgetenv("XDG_CONFIG_HOME")),
          有舊設定_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        qputenv("HOME", QFile::encodeName(夾_.path()));
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~暫時家目錄() {
        qputenv("HOME", 舊家_);
        if (有舊設定_) qputenv("XDG_CONFIG_HOME", 舊設定_);
    }
    暫時家目錄(const 暫時家目錄&) = delete;
    暫時家目錄& operator=(const 暫時家目錄&) = delete;

    QString 路徑() const { return 夾_.path(); }
    QString 檔(const QString& 名) const { return QDir(夾_.path()).filePath(名); }

  private:
    QTemporaryDir 夾_;
    QByteArray 舊家_, 舊設定_;
    bool 有舊設定_;
};
