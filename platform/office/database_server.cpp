/*
 * Provides scriptable database objects: a connection, a record set over a query, and its fields.
 * The connection object checks any database file named by DBQ=, rewrites an Access driver entry to
 * the mdbtools driver, and holds the open TOdbcConnection. A record set takes that connection
 * through ActiveConnection or the second argument of its Open, runs the query, and keeps it in a
 * TCursor. The record set shares that TCursor with every fields and field object it hands out, so
 * they read whichever row MoveNext has reached. The connection must be open before the record set
 * opens, and Fields, Eof and MoveNext need an open record set.
 */
#include "platform/office/database_server.h"

#include "platform/automation/auto_object.h"
#include "platform/office/odbc_connection.h"
#include "platform/core/regular_file.h"
#include "platform/core/sentence.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The mdbtools ODBC driver by its file: it needs no entry in the driver manager's list.
QString mdbDriver() {
    // The folders are tried in this order, and within each folder the wide-character library
    // before the plain one; the first file found wins. When none exists, the bare name is
    // returned, and the driver manager must then resolve it.
    const QStringList folders = {QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc"), QStringLiteral("/usr/lib/aarch64-linux-gnu/odbc"),
                                 QStringLiteral("/usr/lib/odbc"), QStringLiteral("/usr/local/lib/odbc"), QStringLiteral("/usr/lib64/odbc")};
    for (const QString& folder : folders)
        for (const char* name : {"libmdbodbcW.so", "libmdbodbc.so"})
            if (QFileInfo::exists(folder + u'/' + QLatin1String(name))) return folder + u'/' + QLatin1String(name);
    return QStringLiteral("MDBTools");
}

// An Access database opens with its format's name; a file without it (empty, text, cut
// short) is refused here, where the driver would only say that it cannot parse the query.
bool isAccessFile(const QString& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // The format name starts at byte 4, so a file shorter than 32 bytes is refused even if its
    // start matches.
    const QByteArray head = file.read(32);
    return head.size() == 32 && (head.mid(4).startsWith("Standard Jet DB") || head.mid(4).startsWith("Standard ACE DB"));
}

EOleError notAccessFile(const QString& FileName, const QString& Reason = QString()) {
    // A reason, when given, follows the file name after a colon and goes through EndSentence.
    return EOleError(QStringLiteral("'%1' is not a readable Access database%2").arg(FileName, EndSentence(Reason.isEmpty() ? QString() : QStringLiteral(": ") + Reason)));
}

bool isAccessDriver(QString Name) {
    Name = Name.trimmed();
    // Braces are stripped, so both "{Microsoft Access Driver (*.mdb)}" and the bare name match;
    // the prefix test ignores case.
    if (Name.startsWith(u'{') && Name.endsWith(u'}')) Name = Name.mid(1, Name.size() - 2);
    return Name.startsWith(QLatin1String("Microsoft Access Driver"), Qt::CaseInsensitive);
}

class TConnectionObject : public TAutoObject {
public:
    TConnectionObject() {
        Method(QStringLiteral("Open"), [this](const TOleArgs& a) {
            // Open needs the connection string; the user and password are its optional second and
            // third arguments.
            NeedArgs(QStringLiteral("Open"), a, 1);
            open(a[0].ToString(), Arg(a, 1).ToString(), Arg(a, 2).ToString());
            return OleVariant();
        });
        Method(QStringLiteral("Close"), [this](const TOleArgs&) {
            if (!connection_) throw EOleError(QStringLiteral("Operation is not allowed when the object is closed."));
            // Only the connection is dropped; file_ keeps the last file that was checked.
            connection_.reset();
            return OleVariant();
        });
        // State is 1 while a connection is held and 0 otherwise.
        Property(QStringLiteral("State"), [this] { return connection_ ? 1 : 0; });
    }
    std::shared_ptr<TOdbcConnection> Connection() const { return connection_; }
    // The database file the connection names; empty for a data source.
    const QString& File() const { return file_; }

private:
    void open(const QString& ConnectionString, const QString& User, const QString& Password) {
        // A second Open without a Close is refused rather than replacing the live connection.
        if (connection_) throw EOleError(QStringLiteral("Operation is not allowed when the object is open."));
        // The file is looked at first: the driver's own message for a missing or foreign file says little.
        for (const QString& part : ConnectionString.split(u';'))
            if (part.trimmed().startsWith(QLatin1String("DBQ="), Qt::CaseInsensitive)) {
                // If several DBQ= parts are given, each is checked and the last one becomes file_.
                const QString file = part.trimmed().mid(4);
                if (!QFileInfo::exists(file)) throw EOleError(QStringLiteral("Could not find file '%1'.").arg(file));
                // The driver would wait on a FIFO for ever.
                if (const QString refusal = RegularFileRefusal(file); !refusal.isEmpty()) throw notAccessFile(file, refusal);
                if (!isAccessFile(file)) throw notAccessFile(file);
                file_ = file;
            }
        // UID and PWD are appended only when non-empty. For example, "Driver={Microsoft Access
        // Driver (*.mdb)};DBQ=/tmp/a.mdb" with user "u" becomes "DRIVER={<mdbtools
        // path>};DBQ=/tmp/a.mdb;UID=u".
        auto connection = std::make_shared<TOdbcConnection>(
            OdbcConnectionString(ConnectionString) + (User.isEmpty() ? QString() : QStringLiteral(";UID=") + User) +
            (Password.isEmpty() ? QString() : QStringLiteral(";PWD=") + Password));
        // connection_ is set only after construction succeeds, so a failing driver leaves the
        // object closed.
        connection_ = std::move(connection);
    }

    std::shared_ptr<TOdbcConnection> connection_;
    QString file_;
};

// The open record set's rows; Eof once the last one is passed.
struct TCursor {
    // A null Query means the record set is closed; every object sharing this cursor checks that.
    std::unique_ptr<TOdbcQuery> Query;
    bool Eof = true;
};

class TFieldObject : public TAutoObject {
public:
    // The field stores only its column index. Name works even at EOF, while Value and ActualSize
    // need a current row of the shared cursor.
    TFieldObject(std::shared_ptr<TCursor> Cursor, int Index) : cursor_(std::move(Cursor)), index_(Index) {
        Property(QStringLiteral("Name"), [this] { return query().Columns()[index_]; });
        Property(QStringLiteral("Value"), [this] { return current().Value(index_); });
        Property(QStringLiteral("ActualSize"), [this] { return current().Size(index_); });
    }

private:
    TOdbcQuery& query() {
        if (!cursor_->Query) throw EOleError(QStringLiteral("Operation is not allowed when the object is closed."));
        return *cursor_->Query;
    }
    TOdbcQuery& current() {
        // A query without columns has no rows, so it counts as EOF as well.
        if (query().Columns().isEmpty() || cursor_->Eof)
            throw EOleError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        return *cursor_->Query;
    }
    std::shared_ptr<TCursor> cursor_;
    int index_;
};

class TFieldsObject : public TAutoObject {
public:
    explicit TFieldsObject(std::shared_ptr<TCursor> Cursor) : cursor_(std::move(Cursor)) {
        Property(QStringLiteral("Count"), [this] { return int(cursor_->Query->Columns().size()); });
        Method(QStringLiteral("Item"), [this](const TOleArgs& a) {
            NeedArgs(QStringLiteral("Item"), a, 1);
            return item(a[0]);
        });
    }
    OleVariant item(const OleVariant& Key) {
        const QStringList& columns = cursor_->Query->Columns();
        // A string key is matched exactly against the column names, and any other key is read as a
        // zero-based ordinal. For example, with columns {"id","name"}, "name" gives 1, while
        // "Name" gives -1 and 2 is out of range; both fail below.
        const int i = Key.Kind() == OleVariant::vkString ? int(columns.indexOf(Key.ToString())) : Key.ToInt();
        if (i < 0 || i >= columns.size())
            throw EOleError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
        return std::shared_ptr<IAutoDispatch>(std::make_shared<TFieldObject>(cursor_, i));
    }

private:
    std::shared_ptr<TCursor> cursor_;
};

class TRecordSetObject : public TAutoObject {
public:
    TRecordSetObject() : cursor_(std::make_shared<TCursor>()) {
        Property(QStringLiteral("ActiveConnection"), [this] { return connectionObject_; },
                 [this](const OleVariant& v) { connectionObject_ = v; });
        Method(QStringLiteral("Open"), [this](const TOleArgs& a) {
            NeedArgs(QStringLiteral("Open"), a, 1);
            // A connection passed to Open replaces ActiveConnection; a non-object second argument
            // leaves it as it is.
            if (a.size() > 1 && a[1].IsObject()) connectionObject_ = a[1];
            open(a[0].ToString());
            return OleVariant();
        });
        Method(QStringLiteral("Fields"), [this](const TOleArgs& a) {
            needOpen();
            auto fields = std::make_shared<TFieldsObject>(cursor_);
            // With an argument, Fields returns the item directly, so Fields("id") equals
            // Fields.Item("id").
            if (!a.empty()) return fields->item(a[0]);
            return OleVariant(std::shared_ptr<IAutoDispatch>(fields));
        });
        Property(QStringLiteral("RecordCount"), [this] {
            needOpen();
            // The record count is never computed; an open record set reports -1.
            return -1;
        });
        Property(QStringLiteral("Eof"), [this] {
            needOpen();
            return cursor_->Eof;
        });
        Method(QStringLiteral("MoveNext"), [this](const TOleArgs&) {
            needOpen();
            if (cursor_->Eof) throw EOleError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
            // Next returning false marks the end, after which MoveNext throws.
            cursor_->Eof = !cursor_->Query->Next();
            return OleVariant();
        });
        Method(QStringLiteral("Close"), [this](const TOleArgs&) {
            needOpen();
            // Only the query is released; the connection stays open for another Open.
            cursor_->Query.reset();
            cursor_->Eof = true;
            return OleVariant();
        });
    }

private:
    void needOpen() const {
        if (!cursor_->Query) throw EOleError(QStringLiteral("Operation is not allowed when the object is closed."));
    }
    void open(const QString& Sql) {
        if (cursor_->Query) throw EOleError(QStringLiteral("Operation is not allowed when the object is open."));
        // Only a connection made by this file's factory qualifies; any other object leaves this
        // null.
        auto* connection = connectionObject_.IsObject() ? dynamic_cast<TConnectionObject*>(&connectionObject_.Object()) : nullptr;
        if (!connection || !connection->Connection())
            throw EOleError(QStringLiteral("The connection cannot be used to perform this operation."));
        std::unique_ptr<TOdbcQuery> query;
        try {
            query = std::make_unique<TOdbcQuery>(connection->Connection(), Sql);
        } catch (const EOleError& e) {
            // A damaged file opens but shows no tables: every query then fails to parse, which
            // says nothing of the file.
            if (!connection->File().isEmpty() && connection->Connection()->TableCount() == 0) throw notAccessFile(connection->File(), e.Message);
            // The mdbtools driver parses a small part of SQL and says no more than this.
            if (!e.Message.contains(QLatin1String("Couldn't parse SQL"))) throw;
            throw EOleError(QStringLiteral("The query is not supported by the Access driver, or names a table or column the "
                                           "database does not have: %1").arg(Sql));
        }
        // The first row is fetched at once, so fields are readable right after Open. A statement
        // that returns no columns starts at EOF.
        cursor_->Eof = query->Columns().isEmpty() || !query->Next();
        // The cursor takes the query only after it succeeds, so a failed Open leaves the record
        // set closed.
        cursor_->Query = std::move(query);
    }

    std::shared_ptr<TCursor> cursor_;
    OleVariant connectionObject_;
};

}  // namespace

QString OdbcConnectionString(const QString& ConnectionString) {
    QStringList parts;
    // Empty parts are dropped, so "a;;b;" comes out as "a;b". Only a Driver key whose value names
    // the Access driver is replaced; the key is trimmed and compared without case.
    for (const QString& part : ConnectionString.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq > 0 && part.left(eq).trimmed().compare(QLatin1String("Driver"), Qt::CaseInsensitive) == 0 &&
            isAccessDriver(part.mid(eq + 1)))
            parts << QStringLiteral("DRIVER={%1}").arg(mdbDriver());
        else parts << part;
    }
    return parts.join(u';');
}

// Each call makes a new, closed object.
std::shared_ptr<IAutoDispatch> CreateDatabaseConnection() { return std::make_shared<TConnectionObject>(); }
std::shared_ptr<IAutoDispatch> CreateDatabaseRecordSet() { return std::make_shared<TRecordSetObject>(); }
