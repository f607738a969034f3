@file:JvmName("Shapes")
package com.example.geometry

import kotlin.math.PI
import kotlin.math.sqrt as squareRoot

/**
 * A shape that can report its [area].
 *
 * @property name shown in reports
 * @see Circle
 */
sealed interface Shape {
    val name: String
    fun area(): Double
}

data class Circle(val radius: Double) : Shape {
    override val name = "circle"
    override fun area() = PI * radius * radius
}

data class Rect(val width: Double, val height: Double) : Shape {
    override val name: String get() = "rect ${width}x$height"
    override fun area(): Double = width * height
}

enum class Length(val factor: Double) { MM(0.001), CM(0.01), M(1.0) }

@JvmInline
value class Meters(val value: Double)

/* Block comments /* nest */ in Kotlin. TODO: drop this example */
class User(val name: String)
interface Named
typealias Users = Map<String, User>

object Registry {
    private val shapes = mutableListOf<Shape>()
    const val LIMIT = 1_000
    private const val MASK = 0xFF_FFu
    private val bits = 0b1011L
    private var scale: Float = 1.5e-3f

    @Synchronized
    fun register(shape: Shape): Boolean {
        if (shapes.size >= LIMIT) return false
        return shapes.add(shape)
    }

    fun describe(shape: Shape): String = when (shape) {
        is Circle -> "circle of radius ${shape.radius}"
        is Rect -> if (shape.width == shape.height) "square" else "rect"
        !is Shape -> error("unreachable")
    }

    suspend inline fun <reified T : Shape> firstOf(): T? =
        shapes.firstOrNull { it is T } as? T

    fun report(): String {
        val total = shapes.sumOf { it.area() }
        val data = shapes.map { s -> s.name to s.area() }
        return """
            |Report (${shapes.size} shapes)
            |  total area: ${"%.2f".format(total)} m²
            |  first: ${data.firstOrNull()?.first ?: "none"}
            |  cost: ${'$'}${total * 3}
            """.trimMargin()
    }
}

class Matrix(private val cells: Array<DoubleArray>) {
    operator fun get(i: Int, j: Int) = cells[i][j]

    infix fun times(other: Matrix): Matrix {
        val n = cells.size
        val result = Array(n) { DoubleArray(n) }
        outer@ for (i in 0 until n) {
            for (j in 0..<n) {
                if (i == j && cells[i][j] == 0.0) continue@outer
                result[i][j] = (0 until n).sumOf { k -> cells[i][k] * other[k, j] }
            }
        }
        return Matrix(result)
    }
}

fun main(args: Array<String>) {
    val open = args.isNotEmpty()
    val tab = '\t'
    val quote = '\''
    val letter = '\u0041'
    val path = "C:\\temp\\${args.firstOrNull() ?: "out"}.txt\n"
    val broken = "unknown \q escape"
    val unfinished = "no closing quote
    Registry.register(Circle(2.0))
    Registry.register(Rect(width = 3.0, height = .5))
    listOf(1, 2, 3).forEach {
        if (it == 2) return@forEach
        println("item $it of ${listOf(1, 2, 3).size}, open=$open$tab")
    }
    try {
        check(Registry.firstOf<Circle>() != null) { "no circle" }
    } catch (e: IllegalStateException) {
        System.err.println(e.message) // FIXME: use a logger
    } finally {
        println(`weird name`(squareRoot(16.0)))
    }
}

private fun `weird name`(x: Double) = x * 2
