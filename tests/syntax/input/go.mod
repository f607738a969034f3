// Module of the notes service: the HTTP API, the indexer and the CLI.
module example.com/notes/v2

go 1.22.4

toolchain go1.23.1

godebug (
	default=go1.21
	panicnil=1
)

require (
	github.com/go-chi/chi/v5 v5.0.12
	github.com/jackc/pgx/v5 v5.6.0
	github.com/mattn/go-sqlite3 v1.14.22
	github.com/spf13/cobra v1.8.1
	go.uber.org/zap v1.27.0
	golang.org/x/sync v0.7.0
	golang.org/x/text v0.16.0
	google.golang.org/grpc v1.64.0
	gopkg.in/yaml.v3 v3.0.1
	example.com/notes/search v0.0.0-20240611093012-4f2c9a1b7e3d
)

require (
	github.com/inconshreveable/mousetrap v1.1.0 // indirect
	github.com/jackc/pgpassfile v1.0.0 // indirect
	github.com/jackc/pgservicefile v0.0.0-20221227161230-091c0ba34f0a // indirect
	github.com/spf13/pflag v1.0.5 // indirect
	go.uber.org/multierr v1.11.0 // indirect
	golang.org/x/crypto v0.24.0 // indirect
	golang.org/x/net v0.26.0 // indirect
	golang.org/x/sys v0.21.0 // indirect
	github.com/old/thing v2.3.4+incompatible // indirect
	google.golang.org/protobuf v1.34.2-rc.1 // indirect
)

require github.com/google/uuid v1.6.0

// Tools run with "go tool".
tool (
	golang.org/x/tools/cmd/stringer
	github.com/golangci/golangci-lint/cmd/golangci-lint
)

// The search module lives next to this one while it is being split out.
replace example.com/notes/search => ../search

replace (
	github.com/mattn/go-sqlite3 v1.14.22 => github.com/example/go-sqlite3 v1.14.22-patched.1
	golang.org/x/net => golang.org/x/net v0.25.0 // TODO: drop once the proxy bug is fixed
	"example.com/notes/legacy" => `./third_party/legacy`
)

exclude github.com/jackc/pgx/v5 v5.5.0

// v2.3.0 published the database password in a test fixture.
retract (
	v2.3.0 // Published by mistake.
	[v2.1.0, v2.1.4] // Deprecated: the migration in these versions loses tags.
)

ignore ./node_modules

// Mistakes are marked on their own line
requir github.com/typo/directive v1.0.0
require github.com/bad/version v1.two.3 extra
require github.com/fine/again v1.2.3
