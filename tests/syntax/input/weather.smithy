$version: "2"

metadata owner = "lexora"
metadata tags = ["weather", "example"]

namespace example.weather

use aws.protocols#restJson1
use smithy.api#Unit

/// Provides weather forecasts.
/// TODO: add a subscription operation
@restJson1
@paginated(inputToken: "nextToken", outputToken: "nextToken", pageSize: "pageSize")
service Weather {
    version: "2006-03-01"
    resources: [City]
    operations: [GetCurrentTime]
    errors: [ServiceUnavailable]
}

resource City {
    identifiers: { cityId: CityId }
    properties: { coordinates: CityCoordinates }
    read: GetCity
    list: ListCities
}

@pattern("^[A-Za-z0-9 ]+$")
@length(min: 1, max: 64)
string CityId

@readonly
@http(method: "GET", uri: "/cities/{cityId}", code: 200)
operation GetCity {
    input := {
        @required
        @httpLabel
        cityId: CityId
    }

    output := {
        @required
        name: String

        @required
        coordinates: CityCoordinates

        population: Integer = 0
        ratio: Float = 0.5
    }

    errors: [NoSuchResource]
}

structure CityCoordinates with [HasTimestamp] {
    @required
    latitude: Float

    @required
    longitude: Float
}

@mixin
structure HasTimestamp {
    updated: Timestamp
}

@error("client")
@httpError(404)
structure NoSuchResource {
    @required
    resourceType: String
    message: String = """
        The resource was not found.
        Check the "id" and retry.\n
        """
}

enum Sky {
    CLEAR = "clear"
    CLOUDY = "cloudy"
}

intEnum Level {
    LOW = 1
    HIGH = 2
}

list CityList {
    member: CitySummary
}

map Readings {
    key: String
    value: Double
}

apply CityCoordinates$latitude @documentation("Degrees north.")
